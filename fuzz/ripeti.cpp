// Replays the inputs kept from a libFuzzer fuzzer, without libFuzzer: each
// file of the directories given goes through LLVMFuzzerTestOneInput, in
// name order, so that the findings of past runs stay tests on every build.
// An input that fails the fuzzer's checks aborts, after its name.
//
// usage: ripeti_contenitori DIR...   (or ripeti_racconta, linked with the
//                                     other fuzzer)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n);

int main(int argc, char* argv[]) {
    std::vector<std::filesystem::path> file;
    for (int a = 1; a < argc; a++) {
        for (const auto& voce : std::filesystem::directory_iterator(argv[a])) {
            if (voce.is_regular_file()) {
                file.push_back(voce.path());
            }
        }
    }
    std::sort(file.begin(), file.end());
    for (const std::filesystem::path& f : file) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name first, so that an abort says which input it was.
        std::cout << f.filename().string() << std::endl;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(byte.data()), byte.size());
    }
    std::cout << file.size() << " inputs replayed, each passing the fuzzer's checks" << std::endl;
    return file.empty() ? 1 : 0;
}
