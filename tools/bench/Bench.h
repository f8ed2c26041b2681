#pragma once

#include <chrono>
#include <string_view>

/// Defines a measurement. Each runs in a process of its own, with the application set up on a fresh data folder and no
/// scene loaded.
#define BENCH(Name)                                                      \
    static void Bench##Name();                                           \
    static const bool registered##Name = Bench::Add(#Name, Bench##Name); \
    static void Bench##Name()

namespace Bench {

bool Add(const char* name, void (*run)());

/// Prints one `name value` line.
void Report(std::string_view name, double value);

/// How long `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Bench
