/*
 * Lists the given countries in a tree, one row per entry of paises_ in the same order. That shared
 * order lets an index returned by BuscaPais select a row directly. A search starts at the first
 * country and stores the index it found in ultimaCoincidencia_. "Seguir buscando" resumes just
 * after that index. Any edit of the search text disables resuming, so it never continues an older
 * search. Printable keys typed in the list are redirected into the search field.
 */
#include "desktop/tools/TFramePaises.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/tools/Controles.h"

// paises_ is a copy of the vector, kept for the searches made after construction.
TFramePaises::TFramePaises(const std::vector<tPais>& paises, QWidget* padre) : QWidget(padre), paises_(paises)
{
    setObjectName("TFramePaises");
    auto* seccion = new QGroupBox(QStringLiteral("Lista de países ISO 3166."));
    auto* rejilla = new QGridLayout(seccion);
    edtIdioma = AnadeCampo(rejilla, 0, 0,
                           QStringLiteral("Escriba el nombre del país, completo o en parte (por ejemplo, «austr»), o su código ISO de dos letras"),
                           "edtIdioma", 0);
    auto* btnBuscar = CreaBoton("Buscar", "btnBuscar");
    btnContBuscar = CreaBoton(QStringLiteral("Seguir buscando"), "btnContBuscar");
    // Stays disabled until a first search finds a match.
    btnContBuscar->setEnabled(false);
    auto* btnLimpiarIban2 = CreaBoton("Limpiar", "btnLimpiarIban2");
    rejilla->addLayout(FilaDeBotones({btnBuscar, btnContBuscar, btnLimpiarIban2}), 2, 0);

    lstEntidades = new QTreeWidget;
    lstEntidades->setObjectName("lstEntidades");
    lstEntidades->setRootIsDecorated(false);
    lstEntidades->setAlternatingRowColors(true);
    lstEntidades->setHeaderLabels({QStringLiteral("Español"), QStringLiteral("Inglés"), QStringLiteral("Código ISO"),
                                   QStringLiteral("Zona SEPA")});
    // The rows are added in vector order, so row n is paises_[n].
    for (const tPais& pais : paises) {
        lstEntidades->addTopLevelItem(
            new QTreeWidgetItem(QStringList{pais.nombre, pais.nombreIngles, pais.codigo, pais.sepa ? "SI" : "NO"}));
    }
    // Both name columns share the spare width. With last-section stretching off, the code and SEPA
    // columns keep the width of their content.
    lstEntidades->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstEntidades->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstEntidades->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lstEntidades->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    lstEntidades->header()->setStretchLastSection(false);
    // Needed for eventFilter to see the list's key presses.
    lstEntidades->installEventFilter(this);

    auto* nota = new QLabel(QStringLiteral(
        "La información sobre países y pertenencia a la zona SEPA se ofrece solo a título informativo."));
    nota->setWordWrap(true);
    nota->setForegroundRole(QPalette::PlaceholderText);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(seccion);
    principal->addWidget(lstEntidades, 1);
    principal->addWidget(nota);
    // Giving the frame focus puts the cursor in the search field.
    setFocusProxy(edtIdioma);

    connect(btnBuscar, &QPushButton::clicked, this, &TFramePaises::btnBuscarClick);
    connect(edtIdioma, &QLineEdit::returnPressed, this, &TFramePaises::btnBuscarClick);
    connect(btnContBuscar, &QPushButton::clicked, this, &TFramePaises::btnContBuscarClick);
    // Any change to the text, including clearing it, makes ultimaCoincidencia_ refer to an old
    // search, so resuming is disabled.
    connect(edtIdioma, &QLineEdit::textChanged, this, [this] { btnContBuscar->setEnabled(false); });
    connect(btnLimpiarIban2, &QPushButton::clicked, edtIdioma, &QLineEdit::clear);
}

void TFramePaises::Selecciona(qsizetype indice)
{
    // The index is into paises_, and it matches the row because of the insertion order.
    // topLevelItem takes an int, hence the cast.
    QTreeWidgetItem* fila = lstEntidades->topLevelItem(static_cast<int>(indice));
    lstEntidades->setCurrentItem(fila);
    lstEntidades->scrollToItem(fila, QAbstractItemView::PositionAtCenter);
}

void TFramePaises::btnBuscarClick()
{
    // A negative index means no country matched, counting from the first one.
    const qsizetype indice = BuscaPais(paises_, edtIdioma->text(), 0);
    // With no match, nothing stays highlighted and the next resume point goes back to the start.
    if (indice < 0) {
        lstEntidades->clearSelection();
        lstEntidades->setCurrentItem(nullptr);
        ultimaCoincidencia_ = 0;
        return;
    }
    Selecciona(indice);
    // Remembered so that the next resume starts one past it.
    ultimaCoincidencia_ = indice;
    btnContBuscar->setEnabled(true);
}

void TFramePaises::btnContBuscarClick()
{
    // For example, after a match at row 5 the search restarts at row 6.
    const qsizetype indice = BuscaPais(paises_, edtIdioma->text(), ultimaCoincidencia_ + 1);
    // When no later country matches, the selection and ultimaCoincidencia_ stay on the last match.
    if (indice < 0) return;
    Selecciona(indice);
    ultimaCoincidencia_ = indice;
}

bool TFramePaises::eventFilter(QObject* objeto, QEvent* evento)
{
    // The list moves with the arrow and page keys; a letter typed there goes
    // on into the search.
    if (objeto != lstEntidades || evento->type() != QEvent::KeyPress) return false;
    // Keys with no text, a non-printable first character or Ctrl held stay in the list, so arrows,
    // page keys and shortcuts keep working there.
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->text().isEmpty() || !tecla->text()[0].isPrint() || (tecla->modifiers() & Qt::ControlModifier))
        return false;
    // Inserted at the search field's cursor. Returning true stops the list from also handling the
    // key.
    edtIdioma->setFocus();
    edtIdioma->insert(tecla->text());
    return true;
}
