// Spanish wording of the schema errors a clerk meets most, from the
// validator's own record of each error: its code and its strings. Rare kinds
// keep the validator's English message. Plain data in, text out: nothing of
// libxml2's types, so whoever holds the record (the validator today, a
// finding made straight from it tomorrow) can word it.
#pragma once

#include <string>
#include <string_view>

// The fields of one libxml2 error record (xmlError), copied by the caller.
struct tErrorEsquema {
    // xmlParserErrors: XML_SCHEMAV_* for a schema violation, XML_ERR_* for the parser.
    int codigo = 0;
    // Local name of the element the error is about; empty when the record has none.
    std::string_view elemento{};
    // The record's strings (str1, str2, str3), empty when absent.
    std::string_view texto1{};
    std::string_view texto2{};
    std::string_view texto3{};
    int entero1 = 0;
    // The validator's English message, as it wrote it.
    std::string_view mensaje{};
};

// The error in Spanish, naming the element (and the attribute), quoting the
// value as written and, for a pattern or a type, saying what is admitted;
// for the rare kinds, the English message without its surrounding blanks.
std::string DevuelveMensajeXsd(const tErrorEsquema& error);
