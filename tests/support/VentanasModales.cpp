/*
 * Runs a tested action while a 10 ms timer, serviced by the event loop each modal window runs,
 * hands every newly active modal window to a responder. The message-box variant records each box's
 * text and presses OK.
 */
#include "tests/support/VentanasModales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

void RespondeVentanas(const std::function<void()>& accion, const std::function<void(QWidget*)>& responde)
{
    QTimer vigia;
    QPointer<QWidget> atendida;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* ventana = QApplication::activeModalWidget();
        // The window last handed over is remembered and skipped, so a box still closing is not
        // answered twice.
        if (ventana == nullptr || ventana == atendida) return;
        atendida = ventana;
        responde(ventana);
    });
    vigia.start(10);
    accion();
}

QStringList RespondeMensajes(const std::function<void()>& accion)
{
    QStringList textos;
    RespondeVentanas(accion, [&](QWidget* ventana) {
        auto* caja = qobject_cast<QMessageBox*>(ventana);
        if (caja == nullptr) return;
        textos << caja->text();
        caja->button(QMessageBox::Ok)->click();
    });
    return textos;
}
