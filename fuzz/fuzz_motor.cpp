// libFuzzer: the engine fed any sequence of keys, settings and lists, on both keyboards.
// The input is a little program: one byte of setup, then operations (see Ejecutar).
#include "engine/MotorPractica.h"
#include "engine/Teclado.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>

namespace {

void Exigir(bool condicion, const char* que)
{
    if (!condicion) {
        std::fprintf(stderr, "broken promise: %s\n", que);
        std::abort();
    }
}

// A window that checks what the engine asks of it; at the final message it may play again,
// as "Empezar otra vez" does from inside the last key.
class VistaComprobadora final : public motor::VistaPractica {
public:
    motor::MotorPractica* motor = nullptr;
    bool otraVez = false;
    int mensajes = 0;

    void MostrarMarcado(const std::string& marcado) override
    {
        Exigir(marcado.starts_with("<P align=\"center\">") && marcado.ends_with("</P>"),
               "markup is one centred paragraph");
    }
    void FijarProgreso(int posicion) override
    {
        Exigir(posicion >= 0 && posicion <= motor::kMaximoProgreso, "progress in range");
    }
    void VerPanel(int numero, bool) override
    {
        Exigir(numero >= 1 && numero <= motor::kNumeroPaneles, "tile in range");
    }
    void ColorearTecla(std::string_view nombre, std::optional<motor::ColorRGB>) override
    {
        // Both tables name the same items, so one set of names serves.
        static const std::set<std::string_view> nombres = [] {
            std::set<std::string_view> n;
            for (const motor::Tecla& tecla : motor::kTeclado)
                n.insert(tecla.nombre);
            return n;
        }();
        Exigir(nombres.contains(nombre), "only keys the keyboard has are coloured");
    }
    void ActivarTemporizador() override {}
    void MostrarMensaje(const std::string& texto) override
    {
        Exigir(!texto.empty(), "a congratulation");
        if (++mensajes < 50 && otraVez)
            motor->EmpezarPartida();
    }
};

class Lector {
public:
    explicit Lector(std::span<const std::uint8_t> datos) : datos_(datos) {}
    bool quedan() const { return i_ < datos_.size(); }
    std::uint8_t byte() { return quedan() ? datos_[i_++] : 0; }

private:
    std::span<const std::uint8_t> datos_;
    std::size_t i_ = 0;
};

char32_t Caracter(Lector& lector)
{
    const std::uint8_t b = lector.byte();
    if (b < 0xC0)
        return b; // ASCII and Latin-1's upper half: letters, ñ, accented vowels
    // Anything else: a code point up to past U+10FFFF, surrogates included.
    return (char32_t(b & 0x3F) << 16) | (char32_t(lector.byte()) << 8) | lector.byte();
}

void Comprobar(const motor::MotorPractica& m)
{
    const int largo = int(m.palabraActual().size());
    Exigir(m.posicion() >= 1 && m.posicion() <= largo + 1, "position inside the word");
    Exigir(m.numeroPalabraActual() <= m.palabrasPartida(), "word number within the game");
    Exigir(m.panelesOcultos().size() <= std::size_t(motor::kNumeroPaneles), "tiles");
    Exigir((m.TamanoSeleccion() == 0) == (m.palabrasPartida() == 0), "a game iff words");
    if (const auto p = m.porcentajeAciertos())
        Exigir(*p >= 0 && *p <= 100, "a percentage");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    Lector lector({datos, tamano});
    const std::uint8_t inicio = lector.byte();
    VistaComprobadora vista;
    vista.otraVez = inicio & 2;
    std::uint64_t semilla = inicio >> 2;
    motor::MotorPractica m(
        vista, [&semilla] { return semilla++; }, [] { return std::chrono::milliseconds{0}; });
    vista.motor = &m;
    m.FijarDistribucion(inicio & 1 ? motor::Distribucion::Latinoamerica
                                   : motor::Distribucion::Espana);
    m.SeleccionarPalabras();
    while (lector.quedan()) {
        const std::uint8_t op = lector.byte();
        switch (op) {
        case 0xF0: { // settings, then a new selection
            const std::uint8_t letra = lector.byte();
            m.ajustes().letraFiltro = letra == 0 ? std::string() : std::string(1, char(letra));
            m.ajustes().maxLetras = std::int8_t(lector.byte());
            m.ajustes().sinTildes = lector.byte() & 1;
            m.SeleccionarPalabras();
            break;
        }
        case 0xF1: { // a list of words, each up to 20 characters
            std::vector<std::u32string> lista(lector.byte() % 40);
            for (std::u32string& palabra : lista)
                for (int n = lector.byte() % 21; n > 0; --n)
                    palabra += Caracter(lector);
            m.FijarLista(std::move(lista));
            break;
        }
        case 0xF2: m.EmpezarPartida(); break;
        case 0xF3: m.FinResaltado(); break;
        case 0xF4:
            m.FijarDistribucion(m.distribucion() == motor::Distribucion::Espana
                                    ? motor::Distribucion::Latinoamerica
                                    : motor::Distribucion::Espana);
            break;
        case 0xF5: // the character expected, so that games go on to their end
            if (const auto esperado = m.CaracterEsperado())
                m.ProcesarTecla(*esperado);
            break;
        case 0xF6: (void)m.FormatearPalabra(true); break;
        default: m.ProcesarTecla(op < 0xC0 ? char32_t(op) : Caracter(lector)); break;
        }
        Comprobar(m);
    }
    return 0;
}
