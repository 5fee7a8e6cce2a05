#include "engine/entry/VerificacionPorPartes.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "engine/checks/Importes.h"
#include "engine/checks/Particion.h"
#include "engine/reports/Errores.h"
#include "engine/reports/FicherosLog.h"
#include "engine/xmlcomun/TotalesXml.h"
#include "shared/NombresInformes.h"

namespace fs = std::filesystem;

namespace {

// Every block's totals finding carries block "1", as each part's own findings do.
constexpr const char* kBloqueDeParte = "1";
constexpr const char* kBloqueCabecera = "0";

// The parts' folder: made fresh beside the file, so nothing of the user's can
// be taken for a part, and removed with everything in it when it goes.
class tDirectorioPartes {
public:
    explicit tDirectorioPartes(const std::string& Fichero)
    {
        std::string plantilla = (fs::path(Fichero).parent_path() / "Partes_XXXXXX").string();
        if (::mkdtemp(plantilla.data()) != nullptr) ruta_ = plantilla;
    }
    ~tDirectorioPartes()
    {
        std::error_code error;
        if (!ruta_.empty()) fs::remove_all(ruta_, error);
    }
    tDirectorioPartes(const tDirectorioPartes&) = delete;
    tDirectorioPartes& operator=(const tDirectorioPartes&) = delete;

    const std::string& ruta() const { return ruta_; }

private:
    std::string ruta_;
};

// The part files of a block's folder as they are before any is verified (the
// reports written beside them are not parts), in name order.
std::vector<std::string> ListaPartes(const std::string& directorio)
{
    std::vector<std::string> partes;
    std::error_code error;
    for (const auto& entrada : fs::directory_iterator(directorio, error))
        if (entrada.path().extension() == ".xml") partes.push_back(entrada.path().string());
    std::sort(partes.begin(), partes.end());
    return partes;
}

void Suma(tTotales& totales, int64_t documentos, int64_t centimos)
{
    SumaAcotada(totales.documentos, documentos);
    SumaAcotada(totales.centimos, centimos);
}

class tVerificacionPorPartes {
public:
    tVerificacionPorPartes(const tPeticionVerificacion& peticion, tNorma Norma, tVerificador verifica)
        : peticion_(peticion), general_(DevuelveNombresDerivados(peticion.Fichero)), verifica_(verifica),
          codigos_(Norma == tNorma::U19 ? kTotalesAdeudos : kTotalesTransferencias)
    {
    }

    // One block's folder: its parts verified and merged, then its declared totals compared.
    bool VerificaBloque(const std::string& directorio)
    {
        int64_t documentosDeclarados = 0;
        int64_t importeDeclarado = 0;
        if (!extraeInformacionDeDirectorio(directorio, documentosDeclarados, importeDeclarado)) return false;
        tTotales bloque;
        for (const std::string& parte : ListaPartes(directorio))
            if (!VerificaParte(parte, bloque)) return false;

        if (documentosDeclarados != 0 && documentosDeclarados != bloque.documentos)
            RegistraTotales(codigos_.documentosBloque, kBloqueDeParte);
        if (importeDeclarado != 0 && importeDeclarado != bloque.centimos)
            RegistraTotales(codigos_.importeBloque, kBloqueDeParte);

        Suma(fichero_, bloque.documentos, bloque.centimos);
        // A part that is not a document at all leaves no summary; its
        // findings already failed the file.
        UnificaFicherosDat(listaDat_, directorio, bloque.documentos, bloque.centimos, InformacionFijaPresentador_);
        std::error_code error;
        return borraDirectorioYFicheros(directorio) && fs::remove(directorio, error);
    }

    // The file's declared totals against the sums over every part, then the combined summary.
    bool Termina(const tParticion& particion)
    {
        if (particion.totalDocsFichero != fichero_.documentos)
            RegistraTotales(codigos_.documentosFichero, kBloqueCabecera);
        if (particion.totalImporteFichero != 0 && particion.totalImporteFichero != fichero_.centimos)
            RegistraTotales(codigos_.importeFichero, kBloqueCabecera);
        listaDat_.insert(listaDat_.begin(), InformacionFijaPresentador_ + std::to_string(fichero_.documentos) + ";" +
                                                DevuelveImporteConPunto(fichero_.centimos));
        vuelcaInformacionDeDat(general_.FicheroDat, listaDat_);
        return !escrituraFallida_;
    }

    bool resultado() const { return resultado_; }

private:
    bool VerificaParte(const std::string& parte, tTotales& bloque)
    {
        tPeticionVerificacion peticionParte = peticion_;
        peticionParte.Fichero = parte;
        peticionParte.omitirErroresDeTotales = true;
        const tRespuestaVerificacion respuesta = verifica_(peticionParte);
        if (!respuesta.correcta) resultado_ = false;
        Suma(bloque, respuesta.documentos, respuesta.importe);
        const tNombresDerivados nombres = DevuelveNombresDerivados(parte);
        std::error_code error;
        if (!fs::exists(nombres.FicheroLog, error)) return true;
        if (!mueveInformacionAFicheroLogGeneral(nombres.FicheroLog, general_.FicheroLog, avisosEscritos_))
            return false;
        eliminaFichero(nombres.FicheroLog);
        return true;
    }

    // A totals finding as the catalogue grades it: written and failing the
    // file unless the code is not reported at all.
    void RegistraTotales(int32_t codigo, const char* bloque)
    {
        std::string severidad;
        if (!CompruebaErrorEnEncuesta(peticion_.rutaPub, std::to_string(codigo), severidad)) return;
        resultado_ = false;
        if (!escribeErrorEnLog(general_.FicheroLog, severidad, std::to_string(codigo),
                               Errores::devuelveError(peticion_.rutaPub, codigo), bloque))
            escrituraFallida_ = true;
    }

    const tPeticionVerificacion& peticion_;
    const tNombresDerivados general_;
    const tVerificador verifica_;
    const tCodigosTotales& codigos_;

    // Sums over the parts verified so far.
    tTotales fichero_;
    // The general findings file's lines, kept from one part's merge to the next.
    std::optional<std::unordered_set<std::string>> avisosEscritos_;
    std::vector<std::string> listaDat_;
    std::string InformacionFijaPresentador_;
    bool resultado_ = true;
    bool escrituraFallida_ = false;
};

} // namespace

bool VerificaPorPartes(const tPeticionVerificacion& peticion, tNorma Norma, int32_t documentosPartix,
                       tVerificador verifica)
{
    const tDirectorioPartes directorioPartes(peticion.Fichero);
    if (directorioPartes.ruta().empty()) return false;
    tParticion particion;
    if (!parteFichero(peticion.Fichero, directorioPartes.ruta(), Norma, documentosPartix, particion)) return false;

    // Nothing to cut (no block at all): the whole file shows what is wrong with it.
    if (particion.directorios.empty()) return verifica(peticion).correcta;

    tVerificacionPorPartes verificacion(peticion, Norma, verifica);
    for (const std::string& directorio : particion.directorios)
        if (!verificacion.VerificaBloque(directorio)) return false;
    return verificacion.Termina(particion) && verificacion.resultado();
}
