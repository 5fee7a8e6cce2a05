// What the tool frames share: the titled field, the digit key filter, the
// message box and the clipboard.
#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QLineEdit;
class QWidget;

// A line edit named `nombre` under its caption, at row `fila` (two grid rows
// used) and column `columna` of the grid, spanning `columnas`; maxLength 0
// leaves the length free.
QLineEdit* AnadeCampo(QGridLayout* rejilla, int fila, int columna, const QString& titulo, const char* nombre,
                      int maxLength, bool soloLectura = false, int columnas = 1);

QPushButton* CreaBoton(const QString& texto, const char* nombre);

// A row of buttons, left-aligned.
QHBoxLayout* FilaDeBotones(std::initializer_list<QPushButton*> botones);

// Key filter of a digit field: digits, backspace, "," and the Ctrl shortcuts
// pass, "." is typed as ",", other characters are swallowed. With
// primeroLibre the field's first character may be any key; with posicionLibre
// (0-based) so may the character typed when the field holds that many.
class TFiltroDigitos : public QObject {
    Q_OBJECT
public:
    TFiltroDigitos(QLineEdit* campo, bool primeroLibre = false, int posicionLibre = -1);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool primeroLibre_;
    int posicionLibre_;
};

// A message box with the program's title and an OK button.
void MuestraMensaje(QWidget* padre, const QString& texto);

void CopiaAlPortapapeles(const QString& texto);

// A calculator's layout: its sections in a column on the left, its help text
// (HTML, read-only, in a panel named "pnlAyuda") on the right.
void DisponSeccionesYAyuda(QWidget* frame, std::initializer_list<QWidget*> secciones, const char* ayudaHtml,
                           const char* nombreAyuda = "pnlAyuda");

// Leaving the field cleans its value, as every calculation does (LimpiaValor).
void LimpiaAlSalir(QLineEdit* campo);
