/*
 * Joins the engine's country codes and SEPA flags with names read from paises.csv, then sorts the
 * countries by accent-free Spanish name. It also formats and searches the resulting list. The
 * combo entry keeps the code at a fixed column so that CodigoDeEntradaCombo can read it back.
 */
#include "desktop/tools/ListaPaises.h"

#include <algorithm>
#include <set>
#include <string>

#include <QFile>
#include <QHash>

#include "shared/Codificacion.h"
#include "shared/Tipos.h"

namespace {

struct tNombres {
    QString espanol;
    QString ingles;
};

// Code -> names, from the lines "numeric,Spanish,English,code,..." of paises.csv (Windows-1252).
QHash<QString, tNombres> LeeNombres(const QString& fichero)
{
    QHash<QString, tNombres> nombres;
    QFile f(fichero);
    // An unreadable file returns an empty table rather than failing.
    if (!f.open(QIODevice::ReadOnly)) return nombres;
    while (!f.atEnd()) {
        const QByteArray linea = f.readLine().trimmed();
        const QStringList campos = QString::fromStdString(Cp1252AUtf8(linea.toStdString())).split(',');
        // The first line naming a code wins; later ones are ignored.
        if (campos.size() >= 4 && !nombres.contains(campos[3]))
            nombres.insert(campos[3], {campos[1].trimmed(), campos[2].trimmed()});
    }
    return nombres;
}

// The name as sorted: without accents, so that "ÁFRICA" sorts among the A.
QString ClaveDeOrden(const QString& nombre)
{
    QString clave;
    // Form D splits "É" into "E" and a combining accent, which is dropped, so "BÉLGICA" keys as
    // "BELGICA".
    for (QChar c : nombre.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) clave += c;
    return clave;
}

} // namespace

std::vector<tPais> DevuelvePaises(const QString& carpetaPub)
{
    const auto nombres = LeeNombres(carpetaPub + "paises.csv");
    std::vector<tPais> paises;
    std::set<std::string_view> vistos;
    const auto anade = [&](std::string_view codigo, bool sepa) {
        // A code already seen is skipped, so a duplicate in the table keeps its first SEPA flag.
        if (!vistos.insert(codigo).second) return;
        const QString iso = QString::fromLatin1(codigo.data(), static_cast<qsizetype>(codigo.size()));
        const tNombres n = nombres.value(iso, {iso, iso});
        paises.push_back({n.espanol, n.ingles, iso, sepa});
    };
    for (std::string_view codigo : gPaises) anade(codigo, EsSepa(codigo));
    // The table carries the Aland Islands under Finland's code; the list names them by their own.
    anade("AX", EsSepa("FI"));
    // Stable, so equal keys keep the table's order.
    std::stable_sort(paises.begin(), paises.end(), [](const tPais& a, const tPais& b) {
        return ClaveDeOrden(a.nombre) < ClaveDeOrden(b.nombre);
    });
    return paises;
}

// With truncation on, longer names are cut, so the code always starts at index 49: "ESPAÑA" is
// padded to 49 characters, then "ES" makes 51.
QString EntradaComboPaises(const tPais& pais) { return pais.nombre.leftJustified(49, QChar(' '), true) + pais.codigo; }

QString CodigoDeEntradaCombo(const QString& entrada) { return entrada.mid(49, 2); }

QString EntradaListaPaises(const tPais& pais)
{
    return pais.nombre + ';' + pais.nombreIngles + ';' + pais.codigo + ';' + (pais.sepa ? "SI" : "NO");
}

QString DevuelveClaveBusqueda(const QString& texto) { return ClaveDeOrden(texto).toUpper(); }

qsizetype BuscaPais(const std::vector<tPais>& paises, const QString& texto, qsizetype desde)
{
    const QString buscado = DevuelveClaveBusqueda(texto.trimmed());
    // A blank search finds nothing; a negative desde starts from 0.
    if (buscado.isEmpty()) return -1;
    // Two letters compare with the code only: "es" matches Spain's "ES" and not names that contain
    // "ES".
    const bool esCodigo = buscado.size() == 2 && buscado[0].isLetter() && buscado[1].isLetter();
    for (auto i = static_cast<std::size_t>(std::max<qsizetype>(desde, 0)); i < paises.size(); ++i) {
        const tPais& pais = paises[i];
        const bool coincide = esCodigo ? pais.codigo == buscado
                                       : DevuelveClaveBusqueda(pais.nombre).contains(buscado) ||
                                             DevuelveClaveBusqueda(pais.nombreIngles).contains(buscado);
        if (coincide) return static_cast<qsizetype>(i);
    }
    return -1;
}
