// Writes the game's four sounds as 16-bit mono WAV files: a soft tick for a right key, a
// gentle low "bonk" for a wrong one, a chime for a finished word and a short fanfare for a
// won game. They are synthesised here, at build time, so every sound is our own and a change
// to one is a change to a few numbers.
//   generar_sonidos DIR    writes DIR/acierto.wav, fallo.wav, palabra.wav, victoria.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kMuestrasPorSegundo = 44100;
constexpr double kPi2 = 2 * std::numbers::pi;

using Onda = std::vector<double>;

Onda Silencio(double segundos)
{
    return Onda(std::size_t(segundos * kMuestrasPorSegundo), 0.0);
}

// Adds a tone from `inicio`: frequency gliding from f0 to f1, a short rise to avoid clicks,
// an exponential fall with time constant `caida`, and some of its octave for colour.
void Sumar(Onda& onda, double inicio, double duracion, double f0, double f1, double volumen,
           double caida, double octava = 0.0)
{
    const auto desde = std::size_t(inicio * kMuestrasPorSegundo);
    const auto n = std::size_t(duracion * kMuestrasPorSegundo);
    if (onda.size() < desde + n)
        onda.resize(desde + n, 0.0);
    double fase = 0;
    const double subida = 0.004;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kMuestrasPorSegundo;
        const double f = f0 + (f1 - f0) * t / duracion;
        fase += kPi2 * f / kMuestrasPorSegundo;
        double envolvente = std::exp(-t / caida) * std::min(1.0, t / subida);
        // The last 10 ms fade to nothing, so no sound ends in a click.
        envolvente *= std::min(1.0, (duracion - t) / 0.010);
        onda[desde + i] += volumen * envolvente * (std::sin(fase) + octava * std::sin(2 * fase));
    }
}

bool Escribir(const std::string& ruta, const Onda& onda)
{
    std::vector<std::int16_t> muestras;
    muestras.reserve(onda.size());
    for (double v : onda)
        muestras.push_back(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    const auto datos = std::uint32_t(muestras.size() * 2);
    std::ofstream archivo(ruta, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { archivo.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { archivo.write(reinterpret_cast<const char*>(&v), 2); };
    archivo.write("RIFF", 4);
    u32(36 + datos);
    archivo.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kMuestrasPorSegundo);
    u32(kMuestrasPorSegundo * 2);
    u16(2);
    u16(16);
    archivo.write("data", 4);
    u32(datos);
    archivo.write(reinterpret_cast<const char*>(muestras.data()), datos);
    return bool(archivo);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("uso: generar_sonidos CARPETA\n", stderr);
        return 2;
    }
    const std::string carpeta = argv[1];

    // Padded with silence: an audio stream shorter than its first buffer may never start.
    Onda acierto = Silencio(0.12);
    Sumar(acierto, 0, 0.035, 1900, 1700, 0.30, 0.008, 0.3);

    // Low and round, falling in pitch: a "bonk", never a buzzer.
    Onda fallo = Silencio(0.22);
    Sumar(fallo, 0, 0.22, 230, 150, 0.40, 0.07, 0.25);

    Onda palabra = Silencio(0.5);
    Sumar(palabra, 0, 0.5, 1046.5, 1046.5, 0.16, 0.16);
    Sumar(palabra, 0.06, 0.44, 1568.0, 1568.0, 0.12, 0.14);

    // C, E, G and the high C held.
    Onda victoria = Silencio(1.0);
    const double notas[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const double largo = i < 3 ? 0.16 : 0.52;
        Sumar(victoria, 0.13 * i, largo, notas[i], notas[i], 0.20, i < 3 ? 0.12 : 0.30, 0.3);
    }

    bool bien = Escribir(carpeta + "/acierto.wav", acierto) &&
                Escribir(carpeta + "/fallo.wav", fallo) &&
                Escribir(carpeta + "/palabra.wav", palabra) &&
                Escribir(carpeta + "/victoria.wav", victoria);
    if (!bien)
        std::fprintf(stderr, "generar_sonidos: no se pudo escribir en %s\n", carpeta.c_str());
    return bien ? 0 : 1;
}
