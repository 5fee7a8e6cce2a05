#include "desktop/verify/LogicaVerificar.h"


#include "client/CopiaDeTrabajo.h"
#include "client/TextoPlano.h"

namespace fs = std::filesystem;

namespace {

struct tEditorConocido {
    std::string_view programa;
    std::string_view argumentosPosicion;
};

// Editors found on Linux desktops, each with its way of naming line and column.
constexpr tEditorConocido kEditoresConocidos[] = {
    {"gedit", "+{linea}:{columna} {fichero}"},
    {"gnome-text-editor", "+{linea}:{columna} {fichero}"},
    {"kate", "-l {linea} -c {columna} {fichero}"},
    {"kwrite", "-l {linea} -c {columna} {fichero}"},
    {"code", "-g {fichero}:{linea}:{columna}"},
    {"mousepad", "--line={linea} --column={columna} {fichero}"},
    {"geany", "-l {linea} --column {columna} {fichero}"},
    {"xed", "+{linea} {fichero}"},
    {"pluma", "+{linea} {fichero}"},
};

constexpr std::string_view kArgumentosPosicionComunes = "+{linea} {fichero}";
constexpr std::string_view kArgumentosAbrir = "{fichero}";

tPlantillaEditor PlantillaDe(const std::string& programa)
{
    const std::string nombre = fs::path(programa).filename().string();
    for (const tEditorConocido& conocido : kEditoresConocidos)
        if (conocido.programa == nombre)
            return {programa, std::string(conocido.argumentosPosicion), std::string(kArgumentosAbrir)};
    return {programa, std::string(kArgumentosPosicionComunes), std::string(kArgumentosAbrir)};
}

void Sustituye(std::string& texto, std::string_view marca, const std::string& valor)
{
    for (std::size_t pos = texto.find(marca); pos != std::string::npos; pos = texto.find(marca, pos + valor.size()))
        texto.replace(pos, marca.size(), valor);
}

} // namespace

std::uint64_t DevuelveUmbralPartix(const std::string& tamanoPartix)
{
    return LeeNumero(tamanoPartix).value_or(0);
}

tAvisosTamano DevuelveAvisosTamano(std::uintmax_t tamano, const std::string& tamanoPartix)
{
    if (DevuelveUmbralPartix(tamanoPartix) != 0) return {};
    return {tamano > kTamanoPreguntaContinuar, tamano > kTamanoAvisoLento};
}

bool SuperaTamanoPartix(std::uintmax_t tamano, const std::string& tamanoPartix)
{
    const std::uint64_t umbral = DevuelveUmbralPartix(tamanoPartix);
    return umbral != 0 && umbral * kBytesPorMegabyte < tamano;
}

tCopiaPreparada PreparaCopia(const fs::path& ruta, const tCarpetasVentana& carpetas)
{
    std::error_code ec;
    for (const fs::path& carpeta : {carpetas.salida, carpetas.informes, carpetas.temp})
        fs::create_directories(carpeta, ec);

    tCopiaPreparada copia;
    copia.nombreOriginal = ruta.filename().string();
    copia.ficheroTrabajo = carpetas.temp / DevuelveNombreTrabajo(copia.nombreOriginal);
    const bool enTemp = fs::equivalent(ruta.parent_path(), carpetas.temp, ec);
    if (!enTemp || ruta.filename() != copia.ficheroTrabajo.filename())
        CopiaFichero(ruta.string(), copia.ficheroTrabajo.string());
    copia.identificada = IdentificaNorma(copia.ficheroTrabajo.string());
    copia.tamano = fs::file_size(copia.ficheroTrabajo, ec);
    if (ec) copia.tamano = 0;
    return copia;
}

tResultadoVerificacion VerificaCopiaPreparada(const tCopiaPreparada& copia, const tCarpetasVentana& carpetas,
                                              const tLlamadaMotor& motor)
{
    if (copia.identificada.norma == "DESC") return DevuelveNormaDesconocida(copia.identificada);
    tResultadoVerificacion resultado =
        VerificaCopia(copia.ficheroTrabajo, carpetas.salida, copia.identificada, carpetas.ajustes, motor);
    const std::string nombreTrabajo = copia.ficheroTrabajo.filename().string();
    resultado.informesGuardados =
        GuardaInformes(carpetas.temp, nombreTrabajo, carpetas.informes, copia.nombreOriginal, kSufijosVentana);
    for (std::string_view sufijo : kSufijosVentana) {
        std::error_code ec;
        fs::remove(carpetas.temp / (nombreTrabajo + std::string(sufijo)), ec);
    }
    return resultado;
}

fs::path DevuelveInformeGuardado(const tCarpetasVentana& carpetas, const std::string& nombreOriginal)
{
    return carpetas.informes / (nombreOriginal + std::string(kSufijoInformeHtml));
}

std::vector<std::string> DevuelveSubElementos(const tHallazgo& hallazgo, bool esXml)
{
    const std::string tipo = hallazgo.severidad.substr(0, 1);
    if (esXml) return {tipo, hallazgo.codigo, hallazgo.fila, hallazgo.descripcion};
    return {tipo, hallazgo.codigo, hallazgo.fila, hallazgo.columna, hallazgo.descripcion};
}

std::string DevuelveMensajeSeleccion(int filasMarcadas)
{
    if (filasMarcadas == 0) return "Debe seleccionar un error";
    if (filasMarcadas > 1) return "No puede seleccionar más de un error";
    return {};
}

std::string DevuelveExtensionRemesa(const std::string& norma)
{
    if (norma == "U19" || norma == "U34") return "xml";
    if (norma == "E34S") return "s34";
    if (norma == "E19S") return "s19";
    return "txt";
}

tPlantillaEditor DevuelvePlantillaEditorPorDefecto(const char* visual, const char* editor,
                                                   const std::function<bool(const std::string&)>& estaEnPath)
{
    for (const char* variable : {visual, editor})
        if (variable != nullptr && *variable != '\0') return PlantillaDe(variable);
    for (const tEditorConocido& conocido : kEditoresConocidos)
        if (estaEnPath(std::string(conocido.programa))) return PlantillaDe(std::string(conocido.programa));
    // xdg-open at least shows the file.
    return {"xdg-open", std::string(kArgumentosAbrir), std::string(kArgumentosAbrir)};
}

tOrdenEditor DevuelveOrdenEditor(const tPlantillaEditor& plantilla, const std::string& fichero,
                                 const std::optional<std::string>& linea, const std::optional<std::string>& columna)
{
    tOrdenEditor orden{plantilla.programa, {}};
    const std::string& argumentos = linea ? plantilla.argumentosPosicion : plantilla.argumentosAbrir;
    std::size_t inicio = 0;
    while (inicio < argumentos.size()) {
        const std::size_t fin = std::min(argumentos.find(' ', inicio), argumentos.size());
        std::string palabra = argumentos.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (palabra.empty()) continue;
        // The values go in last, so a "{" inside the path is never taken for a mark.
        Sustituye(palabra, "{linea}", linea.value_or("1"));
        Sustituye(palabra, "{columna}", columna.value_or("1"));
        Sustituye(palabra, "{fichero}", fichero);
        orden.argumentos.push_back(std::move(palabra));
    }
    return orden;
}

bool tVigilanciaEdicion::HaCambiado(std::optional<fs::file_time_type> hora)
{
    if (!vigila_) return false;
    if (tomarReferencia_) {
        horaReferencia_ = hora;
        tomarReferencia_ = false;
        return false;
    }
    if (hora == horaReferencia_) return false;
    vigila_ = false;
    tomarReferencia_ = true;
    horaReferencia_ = hora;
    return true;
}
