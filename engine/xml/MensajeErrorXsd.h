// The text of a schema finding, formed from libxml2's error in one place:
// here a wording of libxml2's messages can take the place of the English one.
#pragma once

#include <string>

#include <libxml/xmlerror.h>

// libxml2's message trimmed, its element names without their "{namespace}"
// (only the namespaces in scope at the error's node are taken away: a value
// or a pattern quoted in the message keeps its braces and quotes as written),
// its first letter in upper case.
std::string DevuelveMensajeErrorXsd(const xmlError& error);
