// The text of a schema finding, formed from libxml2's error in one place.
#pragma once

#include <string>

#include <libxml/xmlerror.h>

// libxml2's message trimmed, its element names without their "{namespace}"
// (only the namespaces in scope at the error's node are taken away: a value
// or a pattern quoted in the message keeps its braces and quotes as written),
// its first letter in upper case; the frequent kinds worded in Spanish.
std::string DevuelveMensajeErrorXsd(const xmlError& error);
