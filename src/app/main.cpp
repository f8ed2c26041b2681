#include <fmt/format.h>

#include "app/Application.h"
#include "engine/host/Host.h"

using namespace Engine;

int main(int argc, char** argv) {
    return Host::Main(argc, argv, [](const std::vector<std::string>& arguments) {
        HostOptions options;
        options.Parse(arguments);
        if (options.help) {
            fmt::print("Kickstand, an arcade motorbike game.\n\nUsage: kickstand [options]\n{}", HostOptions::Usage);
            return EXIT_SUCCESS;
        }
        SetUpApplication(options);
        Host::Open("Kickstand", options.sizeGiven ? Window::Sizing::AsGiven : Window::Sizing::WithinDisplay);
        StartGame();
        Host::Run();
        return EXIT_SUCCESS;
    });
}
