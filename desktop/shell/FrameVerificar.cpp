/*
 * Copies the startup folders, split settings and settings file into the verification window's
 * configuration one field at a time. It then creates the window with services built around the
 * engine's real entry point.
 */
#include "desktop/shell/FrameVerificar.h"

#include "client/Motor.h"
#include "desktop/verify/TFrmVerificar.h"

QWidget* CreaFrameVerificar(const tValoresArranque& valores)
{
    tConfiguracionVerificar configuracion;
    configuracion.carpetaPub = valores.carpetaPub;
    configuracion.carpetaSalida = valores.carpetaSalida;
    configuracion.carpetaInformes = valores.carpetaInformes;
    configuracion.carpetaTemp = valores.carpetaTemp;
    configuracion.tamanoFicheroPartix = valores.tamanoFicheroPartix;
    configuracion.documentosAVerificarPartix = valores.documentosAVerificarPartix;
    configuracion.ficheroAjustes = valores.ficheroAjustes;
    // Returned without a parent; whoever shows it takes ownership.
    return new TFrmVerificar(configuracion, DevuelveServiciosReales(LlamaProcesaFichero));
}
