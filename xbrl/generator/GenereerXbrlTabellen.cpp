// The build step that turns the element lists into the element table: writes the header, the source and
// the listing, each only when its text changed (so that an unchanged list rebuilds nothing).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "xbrl/generator/XbrlGenerator.h"

namespace {

std::string leesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) throw std::runtime_error(pad + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void schrijfAlsAnders(const std::string& pad, const std::string& tekst) {
    std::ifstream in(pad, std::ios::binary);
    if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        if (ss.str() == tekst) return;
    }
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit << tekst;
    if (!uit) throw std::runtime_error(pad + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: " << argv[0] << " header source listing types.tsv list.tsv...\n";
        return 2;
    }
    try {
        const std::string typesPad = argv[4];
        const xbrlgen::Invoerbestand types{std::filesystem::path(typesPad).filename().string(), leesBestand(typesPad)};
        std::vector<xbrlgen::Invoerbestand> lijsten;
        for (int i = 5; i < argc; ++i)
            lijsten.push_back({std::filesystem::path(argv[i]).filename().string(), leesBestand(argv[i])});
        const auto uit = xbrlgen::Genereer(types, lijsten);
        schrijfAlsAnders(argv[1], uit.header);
        schrijfAlsAnders(argv[2], uit.bron);
        schrijfAlsAnders(argv[3], uit.lijst);
    } catch (const std::exception& e) {
        std::cerr << "xbrl/taxonomy/" << e.what() << "\n";
        return 1;
    }
    return 0;
}
