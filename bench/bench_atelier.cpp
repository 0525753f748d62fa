// The workshop's image operations on a 12-megapixel picture (4000 x 3000): "mijotine" is
// the operation of atelier_noyau (a turn with its progress reporting on), "brute" QImage's
// own transform of the same picture, in the same run.

#include "atelier/OperationsImage.h"

#include <QImage>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

// Channels vary with the position, so a picture is not one flat colour: x = 300, y = 5 gives 44, 5
// and 41. It is filled as RGB32, whose pixels match QRgb, and converted only afterwards, since a
// 24-bit line cannot be written through that pointer.
QImage douzeMegapixels(QImage::Format format)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ligne[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return format == QImage::Format_RGB32 ? image : image.convertToFormat(format);
}

template <typename F>
void mesurer(benchmark::State &etat, QImage::Format format, F operation)
{
    // Built outside the loop, so its cost is not timed. The result's allocation and release happen
    // inside the loop and are counted for both sides of a pair.
    const QImage image = douzeMegapixels(format);
    for (auto _ : etat) {
        QImage resultat = operation(image);
        benchmark::DoNotOptimize(resultat.constBits());
    }
}

// Registers four operations, each as a mijotine and brute pair, under names such as
// RVB32_PivoterGauche/mijotine. The outer lambdas capture by value because they run after this
// function has returned; the inner ones may use references, as mesurer calls them before it
// returns.
void enregistrer(const char *nom, QImage::Format format)
{
    // Does almost nothing, so the turn is charged for calling it and not for any display.
    const auto progression = [](int fait, int total) { benchmark::DoNotOptimize(fait + total); };
    const std::string n(nom);
    benchmark::RegisterBenchmark((n + "PivoterGauche/mijotine").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [&](const QImage &i) { return atelier::pivoterGauche(i, progression); });
    });
    benchmark::RegisterBenchmark((n + "PivoterGauche/brute").c_str(), [=](benchmark::State &e) {
        // A negative angle turns to the left, as the y axis of an image points down.
        mesurer(e, format, [](const QImage &i) { return i.transformed(QTransform().rotate(-90)); });
    });
    benchmark::RegisterBenchmark((n + "PivoterDroite/mijotine").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [&](const QImage &i) { return atelier::pivoterDroite(i, progression); });
    });
    benchmark::RegisterBenchmark((n + "PivoterDroite/brute").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [](const QImage &i) { return i.transformed(QTransform().rotate(90)); });
    });
    benchmark::RegisterBenchmark((n + "MiroirHorizontal/mijotine").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [](const QImage &i) { return atelier::miroirHorizontal(i); });
    });
    benchmark::RegisterBenchmark((n + "MiroirHorizontal/brute").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [](const QImage &i) { return i.mirrored(true, false); });
    });
    benchmark::RegisterBenchmark((n + "MiroirVertical/mijotine").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [](const QImage &i) { return atelier::miroirVertical(i); });
    });
    benchmark::RegisterBenchmark((n + "MiroirVertical/brute").c_str(), [=](benchmark::State &e) {
        mesurer(e, format, [](const QImage &i) { return i.mirrored(false, true); });
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The pictures of a file (32 bits) and of a colour scan (24 bits).
    enregistrer("RVB32_", QImage::Format_RGB32);
    enregistrer("RVB24_", QImage::Format_RGB888);
    // Up to here the benchmarks are only recorded; the timing starts with RunSpecifiedBenchmarks.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
