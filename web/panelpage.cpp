// Writes the web edition's page from its template and the panel table, at build time:
//   hyperboloid_panelpage TEMPLATE PAGE STYLESHEET TABLE
// PAGE is the template with its markers filled (panelmarkup.h), STYLESHEET the panel's places,
// TABLE the table as JSON for the browser tests.
#include "panelmarkup.h"
#include "paneltablejson.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) std::cerr << "hyperboloid_panelpage: cannot write " << path << '\n';
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: hyperboloid_panelpage TEMPLATE PAGE STYLESHEET TABLE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in) {
        std::cerr << "hyperboloid_panelpage: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string filled, error;
    if (!web::FillPage(page, filled, error)) {
        std::cerr << "hyperboloid_panelpage: " << argv[1] << ": " << error << '\n';
        return 1;
    }
    const bool written = Write(argv[2], filled) && Write(argv[3], web::PanelStyle()) &&
                         Write(argv[4], web::PanelTableJson());
    return written ? 0 : 1;
}
