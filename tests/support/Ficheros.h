// Small file helpers for tests: a private temporary folder per test and
// whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/fixtures/FicherosPrueba.h"

// The settings folder laid out by the build (with trailing "/").
inline const std::string kCarpetaPub = ZENTORIA_PUB_DIR;
// The folder of the built programs (with trailing "/").
inline const std::string kCarpetaBin = ZENTORIA_BIN_DIR;
// The bundled sample remittances (with trailing "/").
inline const std::string kCarpetaEjemplos = ZENTORIA_EXAMPLES_DIR;


// A fixture with a fresh, empty folder that is removed after the test.
class ConCarpetaTemporal : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path of a file in the folder.
    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    // The folder with a trailing "/".
    std::string Carpeta() const { return carpeta_.string() + "/"; }

    std::filesystem::path carpeta_;
};
