// What the engine and every program that calls it must agree on about the
// norms: the code of each, the settings files a verification of it reads,
// and how a file of it is told by its content. The engine reads its settings
// by these rows and the client checks the settings folder and recognises
// files by the same rows, so the two cannot drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Files of the settings folder.
inline constexpr const char* kCatalogoXml = "EncuestaZentoria.ini";
inline constexpr const char* kCatalogo19S = "EncuestaZentoria19S.ini";
inline constexpr const char* kCatalogo34S = "EncuestaZentoria34S.ini";
inline constexpr const char* kEsquema19Xml = "pain.008.001.02.xsd";
inline constexpr const char* kEsquema34Xml = "pain.001.001.03.xsd";
inline constexpr const char* kFicheroPaises = "paises.csv";
inline constexpr const char* kFicheroTipos = "Tipos.Csv";
inline constexpr const char* kFicheroPropositos = "Propositos.Csv";
inline constexpr const char* kFicheroMotivoRechazo = "MotivoRechazo.Csv";

// The reference tables, which a verification of any norm may read.
inline constexpr const char* kTablasReferencia[] = {kFicheroPaises, kFicheroTipos, kFicheroPropositos,
                                                    kFicheroMotivoRechazo};

struct tNormaVerificada {
    std::string_view codigo; // "E19S", "E34S", "U19", "U34"
    const char* catalogo;    // catalogue and severity file
    const char* esquema;     // schema; "" for a flat norm
    bool plano;              // fixed-width AEB records rather than XML
};

inline constexpr tNormaVerificada kNormasVerificadas[] = {
    {"E19S", kCatalogo19S, "", true},
    {"E34S", kCatalogo34S, "", true},
    {"U19", kCatalogoXml, kEsquema19Xml, false},
    {"U34", kCatalogoXml, kEsquema34Xml, false},
};

// The row of a norm code; null for any other text.
const tNormaVerificada* BuscaNormaVerificada(std::string_view codigo);

// Every settings file a verification of some norm reads, each once: the
// catalogues, the schemas and the reference tables.
std::vector<std::string> DevuelveFicherosAjustes();

// A flat file is told by the first ten characters of its first line:
// record code, norm and version of the norm's header record.
struct tCabeceraPlana {
    std::string_view inicio;
    std::string_view norma;
    std::string_view modalidad; // "CORE", "COR1" or "B2B" for Norma 19.14
};

inline constexpr tCabeceraPlana kCabecerasPlanas[] = {
    {"01ORD34145", "E34S", ""},
    {"01ORD34156", "E34S", ""},
    {"0119143001", "E19S", "CORE"},
    {"0119154001", "E19S", "COR1"},
    {"0119445001", "E19S", "B2B"},
};

// An XML file is told by the message version its root element's namespace
// names ("urn:iso:std:iso:20022:tech:xsd:" + version, in the spellings seen
// in the field). A new version of a message is one more row.
struct tVersionXml {
    std::string_view mensaje; // "pain.008.001.02"
    std::string_view norma;
};

inline constexpr tVersionXml kVersionesXml[] = {
    {"pain.008.001.02", "U19"},
    {"pain.001.001.03", "U34"},
};
