// Answering the modal windows a tested action opens, as a person would.
#pragma once

#include <functional>

#include <QStringList>

class QWidget;

// Runs accion; each modal window it opens is handed to responde, which must close it.
void RespondeVentanas(const std::function<void()>& accion, const std::function<void(QWidget*)>& responde);

// Runs accion, answers each message box it opens with OK and returns their texts in order.
QStringList RespondeMensajes(const std::function<void()>& accion);
