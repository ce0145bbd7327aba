// Building the compiled-in pictures: our XPM decoder beside the toolkit's,
// for the six edition logos start-up builds and for every picture, as images
// (decoding alone) and as bitmaps (what the windows use; needs a display).
#include "resources/xpm_picture.h"
#include "tests/benchmarks/toolkit_start.h"
#include "tests/resources/compiled_pictures.h"

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using Xpm = const char* const*;

// Builds one picture with the template's builder and passes it to DoNotOptimize so the build is
// not discarded; every builder thus takes the void(Xpm) shape kBuilders stores.
template <class Picture, Picture (*kBuild)(Xpm)>
void Build(Xpm xpm)
{
    Picture picture = kBuild(xpm);
    benchmark::DoNotOptimize(picture);
}

// Wraps the toolkit's XPM constructor as a function so it fits Build's template parameter beside
// ImageFromXpm.
wxImage ToolkitImage(Xpm xpm)
{
    return wxImage(xpm);
}

wxBitmap ToolkitBitmap(Xpm xpm)
{
    return wxBitmap(xpm);
}

struct Builder {
    const char* name;
    void (*build)(Xpm);
};

// Each builder is registered twice below, once for the edition logos and once for every compiled
// picture, giving eight benchmarks.
const Builder kBuilders[] = {
    {"images_ours", Build<wxImage, ImageFromXpm>},
    {"images_toolkit", Build<wxImage, ToolkitImage>},
    {"bitmaps_ours", Build<wxBitmap, BitmapFromXpm>},
    {"bitmaps_toolkit", Build<wxBitmap, ToolkitBitmap>},
};

// One iteration builds the whole list once; the pictures counter gives its length, so time per
// picture is iteration time divided by it.
void BuildPictures(benchmark::State& state, const std::vector<Xpm>& pictures, void (*build)(Xpm))
{
    for (auto _ : state)
        for (Xpm xpm : pictures)
            build(xpm);
    state.counters["pictures"] = double(pictures.size());
}

// Runs during static initialisation, so the benchmarks exist before main calls
// RunToolkitBenchmarks.
const bool kRegistered = [] {
    std::vector<Xpm> all;
    for (const CompiledPicture& picture : kCompiledPictures)
        all.push_back(picture.xpm);
    const std::vector<Xpm> logos(std::begin(kEditionLogos), std::end(kEditionLogos));
    for (const Builder& builder : kBuilders) {
        benchmark::RegisterBenchmark(("logos/" + std::string(builder.name)).c_str(), BuildPictures,
                                     logos, builder.build)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("all/" + std::string(builder.name)).c_str(), BuildPictures,
                                     all, builder.build)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
