#pragma once
// Windows' own speech, SAPI 5, through COM. Free of Qt, so that mingw-w64 builds it and wine
// runs it alone. Used on the thread that made it, which it joins to COM.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VozSapi {
public:
    // An installed voice and the Windows language ids (LCID) it speaks.
    struct Voz {
        std::wstring nombre;
        std::vector<unsigned long> idiomas;
    };

    VozSapi();
    ~VozSapi();
    VozSapi(const VozSapi&) = delete;
    VozSapi& operator=(const VozSapi&) = delete;

    // Makes the voice anew, on the system's default voice; false when SAPI gives none.
    bool Abrir();
    // The voices installed, in the system's order.
    std::vector<Voz> Voces();
    // Speaks from then on with that voice of the last Voces().
    bool Usar(std::size_t indice);
    // Starts saying the text as plain words, cutting short what is being said; false when
    // SAPI does not take it.
    bool Decir(const std::wstring& texto);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// The language ids of a voice's "Language" attribute: hexadecimal, separated by ';'.
std::vector<unsigned long> LeerIdiomas(std::wstring_view atributo);

// The name Windows gives a language id, as "es-MX"; empty for one it does not know.
std::wstring NombreIdioma(unsigned long lcid);

// The Spanish language ids, of Spain's or of the Americas.
constexpr bool EsEspanol(unsigned long lcid)
{
    return (lcid & 0x3ff) == 0x0a;
}
constexpr bool EsDeEspana(unsigned long lcid)
{
    // Spain's traditional and modern sorting.
    return lcid == 0x040a || lcid == 0x0c0a;
}
