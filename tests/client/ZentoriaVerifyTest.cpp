// Runs the built zentoria-verify on generated files, as a script would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/fixtures/Presentacion34S.h"
#include "tests/support/Ficheros.h"
#include "tests/fixtures/ConstructorPain.h"
#include "tests/verif19xml/Remesa19.h"

namespace fs = std::filesystem;

namespace {

// "~" is not admitted in a SEPA message: the engine's filter reports it.
const std::string kPain008 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\n"
    "<CstmrDrctDbtInitn>\n<GrpHdr>\n<MsgId>A~B</MsgId>\n</GrpHdr>\n</CstmrDrctDbtInitn>\n</Document>\n";

const std::string kEjemplos = ZENTORIA_EXAMPLES_DIR;

// Enough for the program and the engine on a small file, not for a copy of
// a 128 MB line.
constexpr unsigned kLimiteMemoriaMb = 200;

// Result of one run. estado stays -1 when the child could not be started or waited for, or was
// ended by a signal, so a test expecting an exact status then fails.
struct tEjecucion {
    int estado = -1;
    std::string salida;
    std::string errores;
};

// Each test gets its own temporary folder, carpeta_. Its "tmp" subfolder becomes the program's
// TMPDIR, so tests can check afterwards that no working copy is left. Its "usuario" subfolder is
// the program's working directory, so input files are named by short relative paths, both in the
// arguments and in the output.
class ZentoriaVerify : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        // The base fixture's setup comes first, and the two folders below are created inside
        // carpeta_.
        ConCarpetaTemporal::SetUp();
        fs::create_directory(carpeta_ / "tmp");
        fs::create_directory(carpeta_ / "usuario");
    }

    // The child runs in the "usuario" folder, so the bare name passed as an argument resolves to
    // the file this returns.
    std::string Usuario(const std::string& nombre) const { return (carpeta_ / "usuario" / nombre).string(); }

    // Starts the program from the user's folder, with a private TMPDIR,
    // standard input read from entrada_ and the variables of entorno_ set.
    pid_t Lanza(const std::vector<std::string>& argumentos) const
    {
        // The strings are concatenated, so kCarpetaBin must end with a path separator.
        const std::string programa = kCarpetaBin + "zentoria-verify";
        const std::string salida = Ruta("stdout");
        const std::string errores = Ruta("stderr");
        const std::string tmpdir = (carpeta_ / "tmp").string();
        const std::string usuario = (carpeta_ / "usuario").string();
        // argv is built before fork so the child only points into strings that outlive execv. The
        // const_cast only suits execv's signature; the strings are not changed. argv[0] is the
        // full program path.
        std::vector<char*> argv{const_cast<char*>(programa.c_str())};
        for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

        // fork returns 0 in the child and -1 on failure. Callers check for a positive pid before
        // waiting.
        const pid_t hijo = fork();
        if (hijo == 0) {
            // Standard input comes from entrada_, which defaults to /dev/null, so a program
            // reading "-" sees an immediate end of input.
            const int fdEntrada = open(entrada_.c_str(), O_RDONLY);
            // When EjecutaEnTerminal has opened a pseudo-terminal, standard output is its slave
            // end. Otherwise it goes to the "stdout" file, truncated for each run so that Ejecuta
            // reads only this run's output.
            const int fdSalida =
                terminal_ >= 0 ? terminal_ : open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int fdErrores = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // Any failed step ends the child with 127 via _exit, which skips stdio flushes and
            // exit handlers copied from the test process. 127 matches no status the tests expect.
            if (fdEntrada < 0 || fdSalida < 0 || fdErrores < 0 || dup2(fdEntrada, 0) < 0 || dup2(fdSalida, 1) < 0 ||
                dup2(fdErrores, 2) < 0 || chdir(usuario.c_str()) != 0 || setenv("TMPDIR", tmpdir.c_str(), 1) != 0)
                _exit(127);
            // The limit is set after the redirections and just before exec, so it binds only the
            // program. Soft and hard limits are equal, so the program cannot raise it.
            const rlimit limite{limiteMemoria_, limiteMemoria_};
            if (limiteMemoria_ != RLIM_INFINITY && setrlimit(RLIMIT_AS, &limite) != 0) _exit(127);
            // An entry with a value sets the variable; one with nullopt unsets it. The entries run
            // after TMPDIR is set, so an entry could override it.
            for (const auto& [variable, valor] : entorno_)
                if ((valor ? setenv(variable.c_str(), valor->c_str(), 1) : unsetenv(variable.c_str())) != 0) _exit(127);
            // execv does not search PATH and returns only on failure, which is why the next line
            // exits with 127.
            execv(programa.c_str(), argv.data());
            _exit(127);
        }
        return hijo;
    }

    // Runs the program to its end.
    tEjecucion Ejecuta(const std::vector<std::string>& argumentos) const
    {
        // A failed fork gives a non-positive pid, which skips waitpid and leaves estado at -1.
        const pid_t hijo = Lanza(argumentos);
        tEjecucion ejecucion;
        int estado = 0;
        // The status is taken only for a normal exit. A run killed by a signal keeps -1.
        if (hijo > 0 && waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado))
            ejecucion.estado = WEXITSTATUS(estado);
        // The output files are read back whatever the status, so a failing expectation can show
        // what the program printed.
        ejecucion.salida = LeeFichero(Ruta("stdout"));
        ejecucion.errores = LeeFichero(Ruta("stderr"));
        return ejecucion;
    }

    // Address space the program may use, as "ulimit -v" sets it.
    rlim_t limiteMemoria_ = RLIM_INFINITY;
    // Runs the program with its standard output on a terminal; what it wrote
    // there. Nothing when no terminal can be opened.
    std::optional<std::string> EjecutaEnTerminal(const std::vector<std::string>& argumentos)
    {
        // openpty gives a master and a slave end. The slave goes in terminal_, where Lanza picks
        // it up as the child's standard output.
        int maestro = -1;
        if (openpty(&maestro, &terminal_, nullptr, nullptr, nullptr) != 0) return std::nullopt;
        const pid_t hijo = Lanza(argumentos);
        // The parent's copy of the slave must be closed. Otherwise the slave stays open after the
        // child exits, and the read loop below blocks instead of failing.
        close(terminal_);
        // Resetting terminal_ keeps later Ejecuta calls writing to the "stdout" file.
        terminal_ = -1;
        // The text passes through the terminal's line discipline, so newlines may arrive as
        // "\r\n". Callers therefore search for fragments rather than compare the whole output.
        std::string salida;
        char bloque[4096];
        // Read as it comes: the terminal holds only so much. Once the program
        // has ended and all is read, the read fails.
        for (ssize_t leidos; (leidos = read(maestro, bloque, sizeof bloque)) > 0;) salida.append(bloque, leidos);
        close(maestro);
        int estado = 0;
        // The child is reaped so it does not linger, but its status is not used: these runs are
        // judged only by what they wrote.
        waitpid(hijo, &estado, 0);
        return salida;
    }

    std::vector<std::string> Contenido(const fs::path& carpeta) const
    {
        std::vector<std::string> nombres;
        // filename() converts to std::string implicitly on POSIX paths.
        for (const auto& entrada : fs::directory_iterator(carpeta)) nombres.push_back(entrada.path().filename());
        // Sorting makes comparisons against literal vectors independent of the order in which the
        // directory lists its entries.
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    // /dev/null as the default gives every run an empty standard input, unless a test points
    // entrada_ at a file.
    std::string entrada_ = "/dev/null";
    // -1 means "no terminal". It is set to a real descriptor only inside EjecutaEnTerminal.
    int terminal_ = -1;
    // Applied in order in the child after TMPDIR. Tests replace the whole list before each run
    // that needs it.
    std::vector<std::pair<std::string, std::optional<std::string>>> entorno_;
};

TEST_F(ZentoriaVerify, NormaDesconocidaDiceLoQueHaEncontrado)
{
    // The expected message quotes the line only up to the 200th 'a', so "CORTE" must be cut off by
    // the program.
    const std::string linea = std::string(200, 'a') + "CORTE";
    EscribeFichero(Usuario("notas.txt"), linea + "\nsegunda\n");
    // A comment comes before the root element and the xmlns attribute sits on a later line, so the
    // namespace has to be found past both.
    EscribeFichero(Usuario("v10.xml"), "<?xml version=\"1.0\"?>\n<!-- v10 -->\n<Document\n xmlns="
                                       "\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.10\">\n</Document>\n");
    const tEjecucion e = Ejecuta({"notas.txt", "v10.xml"});
    // A file of no known norm ends the run with status 3.
    EXPECT_EQ(e.estado, 3);
    // Each file's block starts with "Fichero:", and blocks are separated by one blank line.
    EXPECT_EQ(e.salida, "Fichero: notas.txt\nEl fichero no responde a ninguna norma conocida : la línea 1 no es la "
                        "cabecera de un fichero de Norma 19.14 ni de Norma 34.14: " + std::string(200, 'a') + "\n\n"
                        "Fichero: v10.xml\nEl fichero no responde a ninguna norma conocida : el espacio de nombres del "
                        "elemento raíz, urn:iso:std:iso:20022:tech:xsd:pain.001.001.10, es de una versión que no se "
                        "admite; se admiten pain.008.001.02 y pain.001.001.03\n");
}

TEST_F(ZentoriaVerify, FicheroIlegible)
{
    // A file that cannot be read gets status 3, the same as an unknown norm.
    const tEjecucion e = Ejecuta({"no-existe.xml"});
    EXPECT_EQ(e.estado, 3);
    EXPECT_EQ(e.salida, "Fichero: no-existe.xml\nNo se puede leer el fichero\n");
}

TEST_F(ZentoriaVerify, NoDejaNadaNiTocaElFicheroDelUsuario)
{
    EscribeFichero(Usuario("remesa enero.xml"), kPain008);
    const tEjecucion e = Ejecuta({"remesa enero.xml"});
    // kPain008 carries a "~", so the run may end with warnings or errors. Only the status bound
    // and the block's header are checked.
    EXPECT_LE(e.estado, 2);
    EXPECT_NE(e.salida.find("Fichero: remesa enero.xml\nNorma: U19\n"), std::string::npos) << e.salida;
    // The program's TMPDIR must be empty at the end, so the working copy has been removed.
    EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));
    // Without --out, nothing may be written next to the user's file.
    EXPECT_EQ(Contenido(carpeta_ / "usuario"), std::vector<std::string>{"remesa enero.xml"});
    // The filter adjusts its own copy; the original bytes must stay as written.
    EXPECT_EQ(LeeFichero(Usuario("remesa enero.xml")), kPain008);
}

TEST_F(ZentoriaVerify, UnaSenalDuranteLaVerificacionNoDejaLaCopiaDeTrabajo)
{
    {
        std::ofstream grande(Usuario("grande.xml"), std::ios::binary);
        EscribePain008(grande, 1, 40000);
    }
    const fs::path tmp = carpeta_ / "tmp";
    // Both signals run against the same tmp folder. Each iteration requires it empty at the end,
    // so the next one starts clean.
    for (const int senal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(senal);
        const pid_t hijo = Lanza({"grande.xml"});
        ASSERT_GT(hijo, 0);
        // Once the working copy is whole, the engine is at work on it.
        const auto copiaHecha = [&] {
            for (const auto& carpeta : fs::directory_iterator(tmp)) {
                std::error_code ec;
                if (fs::file_size(carpeta.path() / "TEMP" / "grande.xml", ec) == fs::file_size(Usuario("grande.xml")))
                    return true;
            }
            return false;
        };
        // Polls every 1 ms for up to 10000 tries, about 10 s. If the copy never shows up, the
        // signal is sent anyway and the assertions below report it.
        for (int espera = 0; espera < 10000 && !copiaHecha(); ++espera) usleep(1000);
        // The extra 20 ms lets the engine start on the copy before the signal.
        usleep(20000);
        kill(hijo, senal);
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        // The program must end by the same signal after removing its copy, not by exiting with a
        // status.
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the run ended before the signal";
        EXPECT_EQ(WTERMSIG(estado), senal);
        // The message is only built when the expectation fails, so front() then sees a non-empty
        // list.
        EXPECT_TRUE(fs::is_empty(tmp)) << Contenido(tmp).front();
    }
}

// Above the threshold the file is verified in parts: a finding of the header
// shows once with line 0, and the parts' folders are gone afterwards.
TEST_F(ZentoriaVerify, UnFicheroGrandeSeVerificaEnPartes)
{
    tRemesa19 remesa;
    remesa.AnadeAdeudos(0, 1000);
    remesa.AnadeAdeudos(1, 800);
    const std::string limpia = remesa.Escribe(Usuario("remesa grande.xml"));
    // The clean file must be larger than 1048576 bytes so that the "--tamano-partix 1" given below
    // applies and the file is split.
    ASSERT_GT(limpia.size(), 1048576u);
    // Putting a leading "0" before the header's NbOfTxs produces finding 1210 on the header, the
    // code the catalogue test shows for NbOfTxs, while the debits stay unchanged.
    remesa.Cabecera().Set_NbOfTxs(std::string("0").append(remesa.Cabecera().Get_NbOfTxs()));
    remesa.Escribe(Usuario("con hallazgo.xml"));

    // Parts of at most 500 documents each, so this remittance is split into several parts.
    tEjecucion e = Ejecuta({"--tamano-partix", "1", "--documentos-partix", "500", "remesa grande.xml"});
    EXPECT_EQ(e.estado, 0) << e.salida;
    EXPECT_EQ(e.salida, "Fichero: remesa grande.xml\nNorma: U19\nLA REMESA ES CORRECTA\n");

    e = Ejecuta({"--tamano-partix", "1", "--documentos-partix", "500", "con hallazgo.xml"});
    EXPECT_EQ(e.estado, 2);
    const std::string hallazgo = "\nERROR 1210 línea 0: ";
    // The second search starts just past the first match, so it succeeds only if the header
    // finding was reported twice.
    const std::size_t primero = e.salida.find(hallazgo);
    EXPECT_NE(primero, std::string::npos) << e.salida;
    EXPECT_EQ(e.salida.find(hallazgo, primero + 1), std::string::npos) << e.salida;

    EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));
    // Sorted names: neither the parts nor any report may be left in the user's folder.
    EXPECT_EQ(Contenido(carpeta_ / "usuario"), (std::vector<std::string>{"con hallazgo.xml", "remesa grande.xml"}));
    EXPECT_EQ(LeeFichero(Usuario("remesa grande.xml")), limpia);
}

TEST_F(ZentoriaVerify, LosInformesConservanElNombreConBlancos)
{
    EscribeFichero(Usuario("remesa enero.xml"), kPain008);
    fs::create_directory(carpeta_ / "informes");
    // Left by an earlier run: replaced or removed, never kept as if current.
    EscribeFichero(carpeta_ / "informes" / "remesa enero.xml(Ajuste).txt", "viejo");
    const tEjecucion e = Ejecuta({"--out", (carpeta_ / "informes").string(), "remesa enero.xml"});
    EXPECT_LE(e.estado, 2);
    // The report must have been rewritten, or removed, by this run.
    EXPECT_NE(LeeFichero(carpeta_ / "informes" / "remesa enero.xml(Ajuste).txt"), "viejo");
    // The "~" in kPain008 makes the filter write its report.
    EXPECT_TRUE(fs::exists(carpeta_ / "informes" / "remesa enero.xml(Filtrado).txt"));
    // Every report name starts with the full input name, blank included, so no report was named
    // after a cut or altered name.
    for (const std::string& nombre : Contenido(carpeta_ / "informes"))
        EXPECT_TRUE(nombre.starts_with("remesa enero.xml")) << nombre;
    EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));
    EXPECT_EQ(LeeFichero(Usuario("remesa enero.xml")), kPain008);
}

TEST_F(ZentoriaVerify, VariosFicherosUnBloqueCadaUnoYElPeorEstado)
{
    EscribeFichero(Usuario("a.xml"), kPain008);
    EscribeFichero(Usuario("b.txt"), "nada\n");
    const tEjecucion e = Ejecuta({"a.xml", "b.txt"});
    // b.txt has no known norm, so the run's status is 3, the worst among the files.
    EXPECT_EQ(e.estado, 3);
    const std::size_t a = e.salida.find("Fichero: a.xml\n");
    // Blocks follow the argument order, with a blank line before each block after the first.
    const std::size_t b = e.salida.find("\n\nFichero: b.txt\n");
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
}

TEST_F(ZentoriaVerify, UnArgumentoMaloFallaSoloYLosDemasSeVerifican)
{
    // 246 + 4 = 250 bytes fits a file name. A report name that adds a suffix such as "(Dat).txt"
    // (9 bytes) reaches 259, past 255.
    const std::string largo = std::string(246, 'a') + ".xml";
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos.xml", Usuario("bueno.xml"));
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos.xml", Usuario(largo));
    // The link points to itself, so opening it fails and the file is reported as unreadable.
    fs::create_symlink("bucle.xml", Usuario("bucle.xml"));
    for (const bool conInformes : {false, true}) {
        SCOPED_TRACE(conInformes ? "con --out" : "sin --out");
        std::vector<std::string> argumentos = {"bueno.xml", largo, "bucle.xml"};
        // --out and its folder go before the file names.
        if (conInformes) argumentos.insert(argumentos.begin(), {"--out", Ruta("informes")});
        const tEjecucion e = Ejecuta(argumentos);
        // The unreadable link gives status 3 while the other two files are still verified.
        EXPECT_EQ(e.estado, 3);
        EXPECT_NE(e.salida.find("Fichero: bueno.xml\nNorma: U19\nLA REMESA ES CORRECTA\n"), std::string::npos)
            << e.salida;
        EXPECT_NE(e.salida.find("Fichero: " + largo + "\nNorma: U19\nLA REMESA ES CORRECTA\n"), std::string::npos);
        EXPECT_NE(e.salida.find("Fichero: bucle.xml\nNo se puede leer el fichero\n"), std::string::npos);
        // Reports whose names would pass 255 bytes cannot be kept, and the user is told.
        EXPECT_EQ(e.errores.find(largo) != std::string::npos, conInformes) << e.errores;
        EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));
    }
}

// Files verified at the same time print, and keep their reports, as one
// after another would.
TEST_F(ZentoriaVerify, EnParaleloSalidaEInformesComoUnoTrasOtro)
{
    std::vector<std::string> ficheros;
    // Three rounds of four kinds of file (valid XML, valid flat file, filtered, unknown) give
    // twelve files, each name prefixed with its round.
    for (int i = 0; i < 3; ++i) {
        for (const char* ejemplo : {"remesa_adeudos.xml", "remesa_adeudos_n1914.txt"}) {
            ficheros.push_back(std::to_string(i) + ejemplo);
            fs::copy_file(std::string(ZENTORIA_EXAMPLES_DIR) + ejemplo, Usuario(ficheros.back()));
        }
        ficheros.push_back(std::to_string(i) + "filtrado.xml");
        EscribeFichero(Usuario(ficheros.back()), kPain008);
        ficheros.push_back(std::to_string(i) + "desconocido.txt");
        EscribeFichero(Usuario(ficheros.back()), "nada\n");
    }
    // Each run writes to its own reports folder, "informes-j1" or "informes-j4", so the two sets
    // of reports can be compared.
    const auto ejecuta = [&](const std::string& trabajos) {
        std::vector<std::string> argumentos{trabajos, "--out", Ruta("informes" + trabajos)};
        argumentos.insert(argumentos.end(), ficheros.begin(), ficheros.end());
        return Ejecuta(argumentos);
    };
    const tEjecucion uno = ejecuta("-j1");
    const tEjecucion varios = ejecuta("-j4");
    EXPECT_EQ(varios.estado, uno.estado);
    // The same but for the reports folder the adjusted files' warnings name.
    std::string salidaVarios = varios.salida;
    // Swaps each "informes-j4" (11 characters) for "informes-j1", so the only expected difference
    // between the outputs disappears before comparing.
    for (std::size_t pos; (pos = salidaVarios.find("informes-j4")) != std::string::npos;)
        salidaVarios.replace(pos, 11, "informes-j1");
    EXPECT_EQ(salidaVarios, uno.salida);
    // Every report of the serial run must exist in the parallel folder with the same bytes.
    for (const auto& informe : fs::directory_iterator(Ruta("informes-j1")))
        EXPECT_EQ(LeeFichero(Ruta("informes-j4") / informe.path().filename()), LeeFichero(informe.path()))
            << informe.path().filename();
    // Equal counts mean the parallel run wrote no extra report either.
    EXPECT_EQ(std::distance(fs::directory_iterator(Ruta("informes-j4")), fs::directory_iterator()),
              std::distance(fs::directory_iterator(Ruta("informes-j1")), fs::directory_iterator()));
}

TEST_F(ZentoriaVerify, UsoIncorrectoNoVerificaNada)
{
    EscribeFichero(Usuario("r.xml"), kPain008);
    EscribeFichero(Usuario("r.xml.txt"), "mio");
    EscribeFichero(Usuario("r.xml(Ajustado).xml"), kPain008);
    fs::create_directory(carpeta_ / "usuario" / "otra");
    EscribeFichero(Usuario("otra/r.xml"), kPain008);
    // Every case is a usage error: no files, an unknown option, a malformed or zero number, a
    // missing --pub folder, --out without a value, or output names that collide.
    const std::vector<std::vector<std::string>> casos = {
        {},
        {"--opcion-rara", "r.xml"},
        {"--tamano-partix", "veinte", "r.xml"},
        {"--documentos-partix", "0", "r.xml"},
        {"-j", "0", "r.xml"},
        {"-jdos", "r.xml"},
        {"--pub", Ruta("no-existe"), "r.xml"},
        {"r.xml", "--out"},
        // The findings report of r.xml would replace a file being verified.
        {"--out", ".", "r.xml", "r.xml.txt"},
        {"--out", Ruta("informes"), "r.xml", "otra/r.xml"},
        // Both would write r.xml(Dat).txt.
        {"--out", Ruta("informes"), "r.xml", "r.xml(Dat)"},
        // The adjusted copy of r.xml would replace a file being verified.
        {"--out", ".", "r.xml", "r.xml(Ajustado).xml"},
    };
    for (const auto& argumentos : casos) {
        const tEjecucion e = Ejecuta(argumentos);
        // Status 4, empty standard output and a message on standard error: the program stops
        // before verifying anything.
        EXPECT_EQ(e.estado, 4) << ::testing::PrintToString(argumentos);
        EXPECT_EQ(e.salida, "") << ::testing::PrintToString(argumentos);
        EXPECT_NE(e.errores, "") << ::testing::PrintToString(argumentos);
    }
    // None of the cases may write over the user's file, so usage is checked before any report is
    // written.
    EXPECT_EQ(LeeFichero(Usuario("r.xml.txt")), "mio");
}

TEST_F(ZentoriaVerify, UnaCarpetaDeAjustesIncompletaNoVerificaNadaYDiceQueFalta)
{
    EscribeFichero(Usuario("r.xml"), kPain008);
    const fs::path pub = carpeta_ / "PUB";
    // A full copy of the settings folder, from which two required files are then removed.
    fs::copy(kCarpetaPub, pub);
    fs::remove(pub / "EncuestaZentoria19S.ini");
    fs::remove(pub / "paises.csv");
    const tEjecucion e = Ejecuta({"--pub", pub.string(), "r.xml"});
    // Status 3 with empty standard output: no file is verified.
    EXPECT_EQ(e.estado, 3);
    EXPECT_EQ(e.salida, "");
    // Every missing file is named in one message, listed together, not only the first one found.
    EXPECT_NE(e.errores.find("EncuestaZentoria19S.ini, paises.csv"), std::string::npos) << e.errores;
}

// The text a finding object stands for in the text output.
std::string LineaDeTexto(const nlohmann::json& hallazgo, bool esXml)
{
    // Rebuilds a text line from a JSON finding. Severity "error" gives "ERROR"; any other severity
    // gives "AVISO". XML findings are located by line, flat-file findings by record and column.
    // For example, {"severity":"error","code":"1210","line":0,"description":"d"} with esXml gives
    // "ERROR 1210 línea 0: d".
    std::string linea = (hallazgo["severity"] == "error" ? "ERROR " : "AVISO ") + hallazgo["code"].get<std::string>();
    if (esXml)
        linea += " línea " + std::to_string(hallazgo["line"].get<long>());
    else
        linea += " registro " + std::to_string(hallazgo["record"].get<long>()) + " columna " +
                 std::to_string(hallazgo["column"].get<long>());
    // get<std::string> throws if the field is not a string, so a mistyped field fails the test.
    return linea + ": " + hallazgo["description"].get<std::string>();
}

TEST_F(ZentoriaVerify, JsonDiceLoMismoQueElTexto)
{
    // A valid and an invalid file of each norm verified today, an unknown
    // and a missing one.
    const std::string plana = LeeFichero(kEjemplos + "remesa_adeudos_n1914.txt");
    EscribeFichero(Usuario("valida.xml"), LeeFichero(kEjemplos + "remesa_adeudos.xml"));
    EscribeFichero(Usuario("erronea.xml"), kPain008);
    EscribeFichero(Usuario("valida.txt"), plana);
    // Keeps the first two lines, newlines included. For "H\nB\nC\n", the first '\n' is at 1 and
    // the next at 3, so substr(0, 4) gives "H\nB\n".
    EscribeFichero(Usuario("cortada.txt"), plana.substr(0, plana.find('\n', plana.find('\n') + 1) + 1));
    tPresentacion34 transferencias;
    transferencias.BloqueSct().Transferencia(1250).Transferencia(3000);
    const std::vector<std::string> lineas34 = transferencias.Lineas();
    EscribeFichero(Usuario("valida.s34"), UneLineas(lineas34));
    // Without its general total the file ends early.
    EscribeFichero(Usuario("cortada.s34"), UneLineas({lineas34.begin(), lineas34.end() - 1}));
    EscribeFichero(Usuario("notas.txt"), "nada\n");
    const std::vector<std::string> ficheros{"valida.xml",  "erronea.xml", "valida.txt", "cortada.txt",
                                            "valida.s34", "cortada.s34", "notas.txt",  "falta.xml"};
    fs::create_directory(carpeta_ / "informes");
    std::vector<std::string> argumentos{"--format", "json", "--out", (carpeta_ / "informes").string()};
    argumentos.insert(argumentos.end(), ficheros.begin(), ficheros.end());
    // The JSON run also asks for reports, which the summary check below reads. The text run does
    // not, and both must end with the same status.
    const tEjecucion json = Ejecuta(argumentos);
    const tEjecucion texto = Ejecuta(ficheros);
    EXPECT_EQ(json.estado, texto.estado);

    // parse throws on malformed output, which fails the test.
    const nlohmann::json lista = nlohmann::json::parse(json.salida);
    ASSERT_TRUE(lista.is_array());
    // One object per file, in argument order, which the index checks below rely on.
    ASSERT_EQ(lista.size(), ficheros.size());
    std::string reconstruido;
    for (const nlohmann::json& objeto : lista) {
        // Every key must be present, even when its value is null.
        for (const char* clave :
             {"file", "norm", "verdict", "status", "adjustments", "adjustment_list", "adjusted_copy", "findings", "summary"})
            EXPECT_TRUE(objeto.contains(clave)) << clave;
        // The same blank line the text output puts between blocks.
        if (!reconstruido.empty()) reconstruido += "\n";
        reconstruido += "Fichero: " + objeto["file"].get<std::string>() + "\n";
        const bool conNorma = !objeto["norm"].is_null();
        if (conNorma) {
            const std::string norma = objeto["norm"];
            // The text output adds " CORE" after the E19S norm; the JSON does not.
            reconstruido += "Norma: " + norma + (norma == "E19S" ? " CORE" : "") + "\n";
        }
        reconstruido += objeto["verdict"].get<std::string>() + "\n";
        // The adjustment warning is rebuilt as the text output prints it, with "ajuste" made
        // plural for any count but 1. For example, 2 gives "2 ajustes".
        if (objeto["adjustments"] > 0)
            reconstruido += "AVISO: el fichero ha necesitado " + objeto["adjustments"].dump() + " ajuste" +
                            (objeto["adjustments"] == 1 ? "" : "s") + " para poderse procesar; se ha verificado la "
                            "copia ajustada y el original no tiene esas correcciones (--out guarda la copia ajustada y "
                            "su detalle)\n";
        // Only files with a norm may carry findings. For a null norm, get<std::string> below would
        // throw.
        for (const nlohmann::json& hallazgo : objeto["findings"]) {
            // Norms beginning with "U" are the XML ones and are located by line. The others are
            // flat files.
            const bool esXml = objeto["norm"].get<std::string>().starts_with("U");
            EXPECT_TRUE(esXml ? hallazgo["line"].is_number_integer() && hallazgo.contains("block")
                              : hallazgo["record"].is_number_integer() && hallazgo["column"].is_number_integer());
            reconstruido += LineaDeTexto(hallazgo, esXml) + "\n";
        }
        // The summary lines are those of the kept summary file.
        if (conNorma) {
            std::string resumen;
            // The summary lines joined with CRLF must equal the kept "(Dat).txt" report byte for
            // byte.
            for (const nlohmann::json& linea : objeto["summary"]) resumen += linea.get<std::string>() + "\r\n";
            EXPECT_EQ(resumen, LeeFichero(carpeta_ / "informes" / (objeto["file"].get<std::string>() + "(Dat).txt")));
        }
    }
    // Rebuilt from the JSON, the output must match the text run exactly, so both formats carry the
    // same content.
    EXPECT_EQ(reconstruido, texto.salida);

    const std::pair<const char*, const char*> estados[] = {
        {"valida.xml", "correct"}, {"erronea.xml", "errors"}, {"valida.txt", "correct"}, {"cortada.txt", "errors"},
        {"valida.s34", "correct"}, {"cortada.s34", "errors"}, {"notas.txt", "unknown"},  {"falta.xml", "unreadable"}};
    for (std::size_t i = 0; i < ficheros.size(); ++i) {
        EXPECT_EQ(lista[i]["file"], estados[i].first);
        EXPECT_EQ(lista[i]["status"], estados[i].second) << estados[i].first;
    }
    // The three invalid files, at indexes 1, 3 and 5, must each carry at least one finding.
    for (const std::size_t erronea : {1, 3, 5}) EXPECT_FALSE(lista[erronea]["findings"].empty()) << erronea;
    EXPECT_EQ(lista[4]["norm"], "E34S");
    // "~" is not admitted: the filter drops it, and the adjusted copy is kept.
    EXPECT_EQ(lista[1]["adjustments"], 1);
    EXPECT_EQ(lista[1]["adjusted_copy"], (carpeta_ / "informes" / "erronea.xml(Ajustado).xml").string());
    // A file the filter did not touch has no adjusted copy, even with --out.
    EXPECT_TRUE(lista[0]["adjusted_copy"].is_null());
    EXPECT_TRUE(lista[6]["norm"].is_null());
}

// A correct file the filter had to repair is not reported plainly correct:
// the bank receives the original. --out keeps the copy that was verified.
TEST_F(ZentoriaVerify, UnFicheroAjustadoLoDiceEnTextoYJsonYGuardaLaCopiaAjustada)
{
    std::string xml = LeeFichero(kEjemplos + "remesa_adeudos.xml");
    // Inserts an XML comment right after the declaration's "?>". Removing it counts as one
    // adjustment.
    xml.insert(xml.find("?>") + 2, "\n<!-- generado por Contabilidad 7 -->");
    EscribeFichero(Usuario("comentada.xml"), xml);
    std::string plana = LeeFichero(kEjemplos + "remesa_adeudos_n1914.txt");
    // Puts one byte in place of the first character of "MONCAYO", which the filter has to adjust.
    plana.replace(plana.find("MONCAYO"), 1, "\xD1");
    EscribeFichero(Usuario("plana.txt"), plana);
    const fs::path informes = carpeta_ / "informes";

    const tEjecucion texto = Ejecuta({"comentada.xml", "plana.txt"});
    // Status 1: correct with warnings. An adjusted file is not reported as plainly correct.
    EXPECT_EQ(texto.estado, 1);
    EXPECT_NE(texto.salida.find("Fichero: comentada.xml\nNorma: U19\nLA REMESA ES CORRECTA CON AVISOS\nAVISO: el fichero ha "
                                "necesitado 1 ajuste para poderse procesar; "),
              std::string::npos)
        << texto.salida;
    EXPECT_NE(texto.salida.find("Fichero: plana.txt\nNorma: E19S CORE\nLA REMESA ES CORRECTA CON AVISOS\nAVISO: el fichero "
                                "ha necesitado 1 ajuste"),
              std::string::npos)
        << texto.salida;

    const tEjecucion json = Ejecuta({"--format", "json", "--out", informes.string(), "comentada.xml"});
    EXPECT_EQ(json.estado, 1);
    // at(0) throws if the array is empty, which fails the test.
    const nlohmann::json objeto = nlohmann::json::parse(json.salida).at(0);
    EXPECT_EQ(objeto["status"], "warnings");
    EXPECT_EQ(objeto["adjustments"], 1);
    EXPECT_EQ(objeto["adjustment_list"][0]["description"], "SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML");
    EXPECT_EQ(objeto["adjusted_copy"], (informes / "comentada.xml(Ajustado).xml").string());
    EXPECT_TRUE(objeto["findings"].empty());
    const std::string ajustada = LeeFichero(informes / "comentada.xml(Ajustado).xml");
    EXPECT_NE(ajustada.find("<GrpHdr>"), std::string::npos);
    EXPECT_EQ(ajustada.find("Contabilidad"), std::string::npos);
    // The user's file keeps its comment; only the copy was changed.
    EXPECT_EQ(LeeFichero(Usuario("comentada.xml")), xml);

    const tEjecucion conOut = Ejecuta({"--out", informes.string(), "comentada.xml"});
    // With --out, the text output names both the adjusted copy and the detail report.
    EXPECT_NE(conOut.salida.find("Copia ajustada: " + (informes / "comentada.xml(Ajustado).xml").string() +
                                 "; detalle: " + (informes / "comentada.xml(Ajuste).txt").string() + "\n"),
              std::string::npos)
        << conOut.salida;
}

// One file that would exhaust the memory fails alone: the others are
// verified and the JSON array is whole. Without a bound, recognition read
// the 128 MB line of NULs whole, and the run ended with std::bad_alloc.
TEST_F(ZentoriaVerify, UnFicheroSinMemoriaFallaSoloYElJsonSigueEntero)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Skipped under sanitizers, since their shadow memory needs more address space than the limit
    // allows.
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit in a limited address space";
#endif
    EscribeFichero(Usuario("ceros.xml"), "");
    // Extending the empty file fills it with zero bytes, 128 MiB in all, written as a single line
    // with no newline.
    fs::resize_file(Usuario("ceros.xml"), std::uintmax_t{128} << 20);
    fs::copy_file(kEjemplos + "remesa_adeudos.xml", Usuario("bueno.xml"));
    // 200 MiB of address space, below what a copy of that line would need on top of the program.
    limiteMemoria_ = std::uintmax_t{kLimiteMemoriaMb} << 20;
    // One job, so the two files are verified one after another, in order.
    const tEjecucion e = Ejecuta({"-j1", "--format", "json", "ceros.xml", "bueno.xml"});
    EXPECT_EQ(e.estado, 3) << e.errores;
    // With exceptions off, invalid output gives a discarded value instead of throwing, and the
    // assertion below then shows the text.
    const nlohmann::json lista = nlohmann::json::parse(e.salida, nullptr, false);
    ASSERT_TRUE(lista.is_array()) << e.salida;
    ASSERT_EQ(lista.size(), 2u);
    // The file that exhausted memory is reported as unknown, and the next file is still verified.
    EXPECT_EQ(lista[0]["status"], "unknown");
    EXPECT_EQ(lista[1]["status"], "correct");
    EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));
}

TEST_F(ZentoriaVerify, OutGuardaTambienElInformeHtml)
{
    // The name contains "<" and ">", which the page must escape.
    EscribeFichero(Usuario("remesa <b>.xml"), kPain008);
    fs::create_directory(carpeta_ / "informes");
    const tEjecucion e = Ejecuta({"--out", (carpeta_ / "informes").string(), "remesa <b>.xml"});
    EXPECT_EQ(e.estado, 2);
    // The page is named after the input with ".html" added.
    const std::string pagina = LeeFichero(carpeta_ / "informes" / "remesa <b>.xml.html");
    EXPECT_NE(pagina.find("LA REMESA ES ERR\xD3NEA"), std::string::npos);
    // The working copy's name, escaped; the filter's report of "~" is there.
    EXPECT_NE(pagina.find("DEL FICHERO: remesa&lt;b&gt;.xml Norma: pain.008.001.02 \x97 adeudos directos."), std::string::npos);
    EXPECT_NE(pagina.find("Filtrado de caracteres"), std::string::npos);
}

TEST_F(ZentoriaVerify, CatalogoDeUnaNorma)
{
    const tEjecucion e = Ejecuta({"--catalogo", "U19"});
    EXPECT_EQ(e.estado, 0);
    // The U19 catalogue starts with its heading and lists its messages grouped under sections such
    // as GrpHdr.
    EXPECT_TRUE(e.salida.starts_with("Mensajes de la norma U19")) << e.salida.substr(0, 200);
    EXPECT_NE(e.salida.find("\nCabecera del mensaje (GrpHdr)\n"), std::string::npos);
    EXPECT_NE(e.salida.find("\n  1210  ERROR      El número de operaciones (NbOfTxs) de la cabecera"), std::string::npos);
    // Code 2001 must not appear in the U19 catalogue.
    EXPECT_EQ(e.salida.find(" 2001 "), std::string::npos);

    // The E19S catalogue lists its own codes, such as 066.
    EXPECT_NE(Ejecuta({"--catalogo", "E19S"}).salida.find("\n   066  ERROR      Registro de tipo desconocido"),
              std::string::npos);
    // An unknown norm for --catalogo and an unknown --format are usage errors: status 4 with
    // nothing on standard output.
    for (const std::vector<std::string>& mal : {std::vector<std::string>{"--catalogo", "X"},
                                                std::vector<std::string>{"--format", "xml", "a.xml"}}) {
        const tEjecucion error = Ejecuta(mal);
        EXPECT_EQ(error.estado, 4);
        EXPECT_EQ(error.salida, "");
    }
}

// Every option, as the help, the manual page and the bash completion name it.
const char* const kOpciones[] = {"-r", "--recursive", "-q", "--quiet", "--no-color", "--pub", "--out", "--format",
                                 "--tamano-partix", "--documentos-partix", "-j", "--jobs", "--catalogo", "--help",
                                 "--version"};

// The words of a text: runs of letters, digits, "-" and "_".
std::set<std::string> Palabras(std::string_view texto)
{
    // Builds each word one character at a time and stores it when a separator ends it. For
    // example, "use --out DIR\n" gives {"--out", "DIR", "use"}.
    std::set<std::string> palabras;
    std::string palabra;
    for (const char c : texto) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') {
            palabra += c;
        } else if (!palabra.empty()) {
            palabras.insert(palabra);
            palabra.clear();
        }
    }
    return palabras;
}

TEST_F(ZentoriaVerify, AyudaYVersion)
{
    const tEjecucion ayuda = Ejecuta({"--help"});
    EXPECT_EQ(ayuda.estado, 0);
    // Each option must appear as a whole word, so "--out" does not count merely because
    // "--outside" is present.
    for (const char* opcion : kOpciones) EXPECT_TRUE(Palabras(ayuda.salida).contains(opcion)) << opcion;

    const tEjecucion version = Ejecuta({"--version"});
    EXPECT_EQ(version.estado, 0);
    // ZENTORIA_VERSION is a string literal, so it joins "\n" at compile time.
    EXPECT_EQ(version.salida, ZENTORIA_VERSION "\n");
}

TEST_F(ZentoriaVerify, ElManualYElCompletadoConocenCadaOpcion)
{
    // The client sources are found relative to the examples folder.
    const std::string fuentes = kCarpetaEjemplos + "../client/";
    // The manual page writes "-" as "\-" and changes fonts with "\fB", "\fP"...
    std::string manual = LeeFichero(fuentes + "zentoria-verify.1");
    // A "\f" font change drops three characters, the backslash and the two after it. Any other
    // backslash drops itself alone. For example, "\fB\-\-out\fP" becomes "--out".
    for (std::size_t i = manual.find('\\'); i != std::string::npos; i = manual.find('\\', i))
        manual.erase(i, manual.compare(i, 2, "\\f") == 0 ? 3 : 1);
    const std::set<std::string> enManual = Palabras(manual);
    const std::set<std::string> enCompletado = Palabras(LeeFichero(fuentes + "completions/zentoria-verify"));
    for (const char* opcion : kOpciones) {
        EXPECT_TRUE(enManual.contains(opcion)) << opcion;
        EXPECT_TRUE(enCompletado.contains(opcion)) << opcion;
    }
}

// What bash offers after the words typed so far (the last one being completed).
std::string Completa(const std::string& palabras)
{
    // The script is sourced in a fresh bash. The program name plus the typed words become
    // COMP_WORDS, the last word is the one completed, and COMPREPLY is echoed as one
    // space-separated line.
    const std::string guion = kCarpetaEjemplos + "../client/completions/zentoria-verify";
    // The words are pasted inside single quotes, so a word must hold no single quote. An empty
    // word is written as "\"\"".
    const std::string orden = "bash -c 'source \"" + guion + "\"; COMP_WORDS=(zentoria-verify " + palabras +
                              "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zentoria_verify; echo ${COMPREPLY[*]}'";
    std::string salida;
    // If popen fails, the result is empty, and the expectations that follow fail.
    if (FILE* tubo = popen(orden.c_str(), "r")) {
        char bloque[256];
        while (fgets(bloque, sizeof bloque, tubo) != nullptr) salida += bloque;
        pclose(tubo);
    }
    return salida;
}

TEST_F(ZentoriaVerify, CompletadoDeBash)
{
    // echo adds a newline, so every expected reply ends with "\n".
    EXPECT_EQ(Completa("--for"), "--format\n");
    // The empty last word completes the value of --format.
    EXPECT_EQ(Completa("--format \"\""), "text json\n");
    EXPECT_EQ(Completa("--catalogo U"), "U19 U34\n");
    EXPECT_EQ(Completa("-q --no-"), "--no-color\n");
}

TEST_F(ZentoriaVerify, GuionLeeLaEntradaEstandar)
{
    // "-" reads standard input, which Lanza takes from this file.
    entrada_ = kCarpetaEjemplos + "remesa_adeudos.xml";
    tEjecucion e = Ejecuta({"--out", Ruta("informes"), "-"});
    EXPECT_EQ(e.estado, 0);
    EXPECT_EQ(e.salida, "Fichero: -\nNorma: U19\nLA REMESA ES CORRECTA\n");
    // With no file name to build on, reports for standard input are named "entrada-estandar".
    EXPECT_TRUE(fs::exists(carpeta_ / "informes" / "entrada-estandar(Dat).txt"));
    EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));

    // Nothing on standard input is a file of no known norm; a folder cannot be read.
    for (const std::string& vacia : {std::string("/dev/null"), carpeta_.string()}) {
        entrada_ = vacia;
        e = Ejecuta({"-"});
        EXPECT_EQ(e.estado, 3);
        EXPECT_TRUE(e.salida.starts_with("Fichero: -\n")) << e.salida;
        EXPECT_TRUE(fs::is_empty(carpeta_ / "tmp"));
    }
    // After "--", "-" still names standard input; a name starting with "-" is a file.
    EscribeFichero(Usuario("-r.xml"), kPain008);
    entrada_ = kCarpetaEjemplos + "remesa_adeudos.xml";
    e = Ejecuta({"-q", "--", "-", "-r.xml"});
    // With -q and several files, each verdict is prefixed with its file name.
    EXPECT_EQ(e.salida, "-: LA REMESA ES CORRECTA\n-r.xml: LA REMESA ES ERRÓNEA\n");
}

TEST_F(ZentoriaVerify, QuietMuestraSoloElVeredicto)
{
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos.xml", Usuario("buena.xml"));
    EscribeFichero(Usuario("mala.xml"), kPain008);
    EscribeFichero(Usuario("notas.txt"), "nada\n");
    for (const char* opcion : {"-q", "--quiet"}) {
        tEjecucion e = Ejecuta({opcion, "mala.xml"});
        EXPECT_EQ(e.estado, 2);
        // With a single file, -q prints the bare verdict, without the name.
        EXPECT_EQ(e.salida, "LA REMESA ES ERRÓNEA\n");
        // Several files: each verdict says whose it is; the status is the worst.
        e = Ejecuta({opcion, "buena.xml", "mala.xml", "notas.txt"});
        EXPECT_EQ(e.estado, 3);
        EXPECT_EQ(e.salida, "buena.xml: LA REMESA ES CORRECTA\nmala.xml: LA REMESA ES ERRÓNEA\n"
                            "notas.txt: El fichero no responde a ninguna norma conocida : la línea 1 no es la "
                            "cabecera de un fichero de Norma 19.14 ni de Norma 34.14: nada\n");
    }
    const tEjecucion json = Ejecuta({"--quiet", "--format", "json", "buena.xml"});
    // --quiet together with JSON output is a usage error.
    EXPECT_EQ(json.estado, 4);
    EXPECT_EQ(json.salida, "");
}

TEST_F(ZentoriaVerify, ColorSoloEnUnTerminalQueLoAdmite)
{
    EscribeFichero(Usuario("mala.xml"), kPain008);
    const std::string rojo = "\033[1;31m";
    // A colour-capable TERM with NO_COLOR removed, so colour is on when the output is a terminal.
    entorno_ = {{"TERM", "xterm"}, {"NO_COLOR", std::nullopt}};
    const std::optional<std::string> enColor = EjecutaEnTerminal({"mala.xml"});
    if (!enColor) GTEST_SKIP() << "no terminal can be opened here (is /dev/pts mounted?)";
    // Bold red wraps the verdict and each "ERROR" label, each followed by the reset sequence.
    EXPECT_NE(enColor->find(rojo + "LA REMESA ES ERRÓNEA\033[0m"), std::string::npos) << *enColor;
    EXPECT_NE(enColor->find(rojo + "ERROR\033[0m "), std::string::npos) << *enColor;

    // --no-color turns colour off even on a terminal.
    EXPECT_EQ(EjecutaEnTerminal({"--no-color", "mala.xml"}).value_or("").find('\033'), std::string::npos);
    // NO_COLOR set to "1" has the same effect.
    entorno_ = {{"TERM", "xterm"}, {"NO_COLOR", "1"}};
    EXPECT_EQ(EjecutaEnTerminal({"mala.xml"}).value_or("").find('\033'), std::string::npos);
    // Not a terminal: plain text, whatever the variables say.
    entorno_ = {{"TERM", "xterm"}, {"NO_COLOR", std::nullopt}};
    // The same settings with output to a file give no escape sequences.
    EXPECT_EQ(Ejecuta({"mala.xml"}).salida.find('\033'), std::string::npos);
}

TEST_F(ZentoriaVerify, UnaCarpetaVerificaSusRemesas)
{
    const fs::path carpeta = carpeta_ / "usuario" / "remesas";
    fs::create_directories(carpeta / "sub");
    // A hidden folder, a hidden file, a file of no known norm and a FIFO. The expected output
    // below lists none of them.
    fs::create_directories(carpeta / ".oculta");
    fs::create_directories(carpeta_ / "usuario" / "vacia");
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos.xml", carpeta / "b.xml");
    EscribeFichero(carpeta / "a.xml", kPain008);
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos_n1914.txt", carpeta / "sub" / "c.txt");
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos.xml", carpeta / ".oculta" / "d.xml");
    fs::copy_file(kCarpetaEjemplos + "remesa_adeudos.xml", carpeta / ".e.xml");
    EscribeFichero(carpeta / "notas.txt", "nada\n");
    // A FIFO has no writer, so opening it for reading would block. The expected output lists no
    // FIFO.
    mkfifo((carpeta / "tuberia").c_str(), 0600);

    // Without -r only the folder's own files are taken, in sorted order. notas.txt is not listed,
    // and the status stays 2.
    tEjecucion e = Ejecuta({"-q", "remesas"});
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.salida, "remesas/a.xml: LA REMESA ES ERRÓNEA\nremesas/b.xml: LA REMESA ES CORRECTA\n");
    for (const char* opcion : {"-r", "--recursive"}) {
        // A trailing slash in the argument does not double the slash in the printed names.
        // Recursion enters "sub" but not ".oculta".
        e = Ejecuta({"-q", opcion, "remesas/"});
        EXPECT_EQ(e.salida, "remesas/a.xml: LA REMESA ES ERRÓNEA\nremesas/b.xml: LA REMESA ES CORRECTA\n"
                            "remesas/sub/c.txt: LA REMESA ES CORRECTA\n");
    }
    // A folder without payment files is said to be so, and counts as a file of no known norm.
    e = Ejecuta({"-q", "vacia", "remesas/b.xml"});
    EXPECT_EQ(e.estado, 3);
    EXPECT_EQ(e.salida, "LA REMESA ES CORRECTA\n");
    EXPECT_NE(e.errores.find("no hay remesas en la carpeta vacia"), std::string::npos) << e.errores;
    e = Ejecuta({"--format", "json", "vacia"});
    EXPECT_EQ(e.estado, 3);
    // An empty folder adds nothing to the JSON array.
    EXPECT_EQ(nlohmann::json::parse(e.salida), nlohmann::json::array());
}

} // namespace
