/*
 * Reads the command line, prepares the content folder, language and data folder, then serves until
 * it is told to stop. Exceptions from any of these steps end in main, which prints them and
 * returns a failure code.
 */
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "server/Founders.h"
#include "server/HttpFront.h"
#include "server/StandInServer.h"

#include <CLI/CLI.hpp>

namespace {

using namespace qv;

int Run(int argc, char** argv)
{
    std::string host = "127.0.0.1";
    int port = 0;
    std::string dataFolder;
    CLI::App cli("A small stand-in for Qelvarn's game server.", "qelvarn-server");
    cli.add_option("--port", port, "The port to listen on; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    cli.add_option("--data-dir", dataFolder, "The folder of server.sqlite")->required();
    cli.add_option("--host", host, "The address to listen on")->capture_default_str();
    // This macro returns from Run itself when parsing stops, as it does for --help or a bad
    // option.
    CLI11_PARSE(cli, argc, argv);

    Content::SetRoots({Files::ProgramFolder() / "content"});
    Localization::SetSystemLanguage(Localization::LanguageOfEnvironment());
    Files::MakePrivateFolder(dataFolder);
    server::StandInServer standIn(dataFolder, server::MakeFounders);
    // Opened before listening, so unusable data ends the program at the start and not at the first
    // request.
    standIn.Open();
    server::ServeOverHttp(standIn, host, port);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qelvarn-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
