/*
 * Turns a script into one flat list of steps. `ReadScript` starts `Append`, which splits each line
 * with `Words` and calls itself for an `include`, so that the included steps land where that line
 * stands. Other verbs are taken as they come, without a check.
 */
#include "playtest/Script.h"

#include <fmt/ranges.h>

#include <fstream>

#include "engine/base/InputError.h"
#include "engine/base/Strings.h"

namespace Playtest {
using namespace Engine;
namespace {

// The first file has depth 0. An `include` in a file at depth 16 is refused, which ends a circle
// of files.
constexpr int DeepestInclude = 16;

std::vector<std::string> Words(std::string_view line, const Step& step) {
    std::vector<std::string> words;
    // A `#` starts a comment only where a word would begin: `a#b` is one word, `a #b` is just `a`.
    while (!(line = Trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        const size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == line.npos) step.Fail("a quote is not closed");
        words.emplace_back(line.substr(0, end));
        // Drops the blank or closing quote with the word; without either, the word was the last.
        line = end == line.npos ? "" : line.substr(end + 1);
    }
    return words;
}

/// False if the file cannot be read.
bool Append(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
    std::ifstream input(file);
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        // The place is set before the split, so that an open quote can already be reported with
        // its line.
        Step step{fmt::format("{}:{}", file.string(), ++lineNumber), file.parent_path()};
        const std::vector<std::string> words = Words(line, step);
        if (words.empty()) continue;
        step.verb = words.front();
        step.arguments.assign(words.begin() + 1, words.end());

        if (step.verb != "include") {
            steps.push_back(std::move(step));
        } else if (depth == DeepestInclude) {
            step.Fail("the scripts include each other");
        } else if (!Append(step.folder / step.Rest(0), depth + 1, steps)) {
            step.Fail("cannot read " + step.Rest(0));
        }
    }
    // Reading to the end sets `eof`, for an empty file too; a file that did not open fails without
    // it.
    return input.eof() && !input.bad();
}

}  // namespace

void Step::Fail(const std::string& why) const {
    throw InputError(place + ": " + why);
}

float Step::Number(size_t argument) const {
    // `at` throws for a missing argument, so the plain index below is in range.
    const std::optional<double> number = ParseNumber(arguments.at(argument));
    if (!number) Fail(fmt::format("\"{}\" is not a number", arguments[argument]));
    return float(*number);
}

std::string Step::Rest(size_t first) const {
    // `first` may equal the number of arguments, which gives an empty text, but not exceed it.
    return fmt::format("{}", fmt::join(std::span(arguments).subspan(first), " "));
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    std::vector<Step> steps;
    if (!Append(file, 0, steps)) throw InputError(file.string() + ": cannot read the script");
    return steps;
}

}  // namespace Playtest
