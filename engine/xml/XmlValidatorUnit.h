// Validation of an XML file against XSD schemas: every schema violation as a
// record (where, why) and as the validator's text. Knows nothing of payment
// norms: the caller picks the schema.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using tListaCadenas = std::vector<std::string>;

// One schema violation as the XML service describes it, or one failure to
// validate at all (no path, line 0).
struct tErrorXsd {
    std::string srcText;    // the offending element's own text
    std::string errorXPath; // node path of the offending element (RutaNodoXml.h)
    std::string reason;     // the schema validator's explanation
    uint32_t linea = 0;     // the offending element's line in the file
    std::string mensaje;    // the finding's text (MensajeErrorXsd.h); the failure's
};

// Every violation of one validation, handed out one at a time.
class tErroresXsd {
public:
    virtual ~tErroresXsd() = default;
    // The next violation; nothing when all were handed out.
    virtual std::optional<tErrorXsd> next() = 0;
};

class TXmlValidator {
public:
    virtual ~TXmlValidator() = default;

    // Validates the XML file against one schema file (full paths).
    bool ValidateXml(const std::string& XmlFileName, const std::string& XsdFileName, tListaCadenas& ListaErrXsD);
    // Validates the XML file against the schema of its root's namespace among
    // XsdFileNames. Appends to ListaErrXsD one line per schema violation and
    // one line per failure (unreadable file, unusable schema); never throws.
    // True when the file was validated and no violation was found.
    bool ValidateXml(const std::string& XmlFileName, const std::vector<std::string>& XsdFileNames,
                     tListaCadenas& ListaErrXsD);

    bool HaveValidationResult() const { return GetHaveValidationResult(); }
    std::string ValidationResult() const { return GetValidationResult(); }
    tListaCadenas& ValidationResultStrings() { return GetValidationResultStrings(); }

    // Every violation and failure of the validations run, in order.
    const std::vector<tErrorXsd>& Errores() const { return errores_; }

    // True when at least one violation was recorded.
    virtual bool GetHaveValidationResult() const;
    // The message list as one text, each line followed by a line break;
    // empty when nothing was recorded.
    virtual std::string GetValidationResult() const;
    // The message list, three lines per violation; created empty on first use.
    virtual tListaCadenas& GetValidationResultStrings();
    // Records one violation: in Errores(), three lines in the message list and
    // one line "ERROR :" + source + "Posición en fichero: " + path + reason in
    // ListaErrXsD. A violation without reason is skipped.
    virtual void ProcessParseError(const tErrorXsd& Error, tListaCadenas& ListaErrXsD);
    // Hands every violation of Error to ProcessParseError.
    virtual void ProcessParseError2(tErroresXsd& Error, tListaCadenas& ListaErrXsD);

private:
    // A failure: "ERROR : " + message in ListaErrXsD, and in Errores().
    void AnotaFallo(tListaCadenas& ListaErrXsD, const std::string& mensaje);

    std::unique_ptr<tListaCadenas> FValidationResultStrings;
    std::vector<tErrorXsd> errores_;
};
