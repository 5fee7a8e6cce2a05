// Small text helpers the desktop side uses on the engine's report files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text without leading and trailing spaces.
std::string_view SinBlancos(std::string_view texto);

// The text as a whole unsigned decimal number; nothing when it holds anything
// else (a sign, blanks, separators) or is empty.
std::optional<std::uint64_t> LeeNumero(std::string_view texto);

// The text with every control character (C0, DEL, C1) replaced by "?" and a
// tab by a space, for text taken from a file or a file name that must not
// drive a terminal or break a page.
std::string SinControles(std::string_view textoUtf8);

// The lines of a file as stored, without their CR LF, LF or CR ends; nothing
// when the file cannot be opened.
std::optional<std::vector<std::string>> LeeLineas(const std::filesystem::path& ruta);
