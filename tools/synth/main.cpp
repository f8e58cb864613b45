/*
 * Reads the recipe files into one book in the order given, then renders and writes the clips on
 * several threads. Exceptions from reading or from a worker reach `main`, which prints the message
 * and returns 1.
 */
#include "engine/audio/wav_writer.h"
#include "synth/recipe_book.h"
#include "synth/render.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace zuv::synth {
namespace {

void save(const Recipe& recipe, const std::filesystem::path& folder) {
    const RenderedClip clip = render(recipe);
    const std::filesystem::path file = folder / (recipe.name + ".wav");
    // A recipe name may hold a folder: `a/b` is written to `a/b.wav` below the output folder, so
    // the file's own parent must exist.
    std::filesystem::create_directories(file.parent_path());
    if (!write_wav(file, clip.samples, clip.channels)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

void save_all(const std::vector<Recipe>& recipes, const std::filesystem::path& folder) {
    // Hands each index to exactly one worker. It must be declared before the workers: if `get`
    // throws, their destructors wait for tasks that still use it.
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0, and without a worker nothing would be saved.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < recipes.size(); index = next++) {
                save(recipes[index], folder);
            }
        });
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what stopped this worker; the others carry on with the remaining recipes
        // meanwhile.
        worker.get();
    }
}

} // namespace
} // namespace zuv::synth

int main(int argc, char** argv) {
    CLI::App app("Renders sound recipes to WAV files.", "zuv-synth");
    std::string folder;
    std::vector<std::string> files;
    app.add_option("--out", folder, "The folder for the clips")->type_name("DIR")->required();
    app.add_option("recipes", files, "Recipe files, those with shared instruments first")
        ->required()
        ->check(CLI::ExistingFile.description(""))
        ->type_name("");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    try {
        zuv::synth::RecipeBook book;
        for (const std::string& file : files) {
            std::ifstream text(file);
            book.read(text, file);
        }
        zuv::synth::save_all(book.recipes, folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
