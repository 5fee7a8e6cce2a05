/*
 * Gives each test a fresh folder under the system temporary directory, named after the test, and
 * removes it with its contents afterwards.
 */
#include "tests/support/Ficheros.h"

#include <random>

void ConCarpetaTemporal::SetUp()
{
    std::random_device azar;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have "/" in their names.
    std::string nombre = std::string(info->name()).substr(0, 40);
    for (char& c : nombre)
        if (c == '/') c = '_';
    // The random suffix keeps tests whose names share their first 40 characters apart.
    carpeta_ = std::filesystem::temp_directory_path() / ("zentoria-" + nombre + "-" + std::to_string(azar()));
    std::filesystem::create_directories(carpeta_);
}

void ConCarpetaTemporal::TearDown()
{
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
}
