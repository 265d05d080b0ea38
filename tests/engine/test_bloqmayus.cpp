// Caps Lock, inferred from the case of typed letters and the Shift key.
#include "engine/BloqMayus.h"
#include "engine/Texto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// EsMayuscula returns true for a capital, false for a small letter, and no value for a character
// without a case pair: digits, punctuation, space, control codes, the symbols marked in the table,
// and code points past the ranges the table covers. The rows include the ends of each range
// checked.
TEST(Mayusculas, LetrasConDosFormas)
{
    const std::pair<char32_t, std::optional<bool>> casos[] = {
        {U'A', true},          {U'Z', true},         {U'a', false},
        {U'z', false},         {U'Ñ', true},         {U'ñ', false},
        {U'Á', true},          {U'é', false},        {U'Ü', true},
        {U'ü', false},         {U'Ç', true},         {U'ç', false},
        {0xC0, true},          {0xDE, true},         {0xE0, false},
        {0xFE, false},         {0xFF, false},        {0x100, true},
        {0x101, false},        {0x130, true},        {0x131, false},
        {0x137, false},        {0x139, true},        {0x13A, false},
        {0x141, true},         {0x142, false},       {0x148, false},
        {0x14A, true},         {0x14B, false},       {0x177, false},
        {0x178, true},         {0x179, true},        {0x17A, false},
        {0x17E, false},        {0xD7, std::nullopt}, // ×
        {0xF7, std::nullopt},                        // ÷
        {0xDF, std::nullopt},                        // ß
        {0x138, std::nullopt},                       // ĸ
        {0x149, std::nullopt},                       // ŉ
        {0x17F, std::nullopt},                       // ſ
        {0x180, std::nullopt}, {0xB5, std::nullopt}, {0xAA, std::nullopt},
        {U'´', std::nullopt},  {U'1', std::nullopt}, {U'@', std::nullopt},
        {U' ', std::nullopt},  {8, std::nullopt},    {0x1F600, std::nullopt},
    };
    // Each row is checked on its own, so a failure message names the code point and not only its
    // place in the table.
    for (const auto& [c, esperado] : casos)
        EXPECT_EQ(motor::EsMayuscula(c), esperado)
            << "U+" << std::to_string(static_cast<std::uint32_t>(c));
}

// One key press as the detector receives it, together with the state it must report right after
// that press.
struct Pulsacion {
    char32_t k;
    bool mayus;  // Shift held
    bool activo; // what the detector says afterwards
};

struct Secuencia {
    const char* nombre;
    std::vector<Pulsacion> pulsaciones;
    // PrintTo lets gtest show the sequence's name in failure output instead of the struct's raw
    // bytes.
    friend void PrintTo(const Secuencia& s, std::ostream* os) { *os << s.nombre; }
};

class BloqMayus : public testing::TestWithParam<Secuencia> {};

// The detector starts off and is checked after every key, so a wrong result is reported with the
// index of the step.
TEST_P(BloqMayus, EstadoTrasCadaTecla)
{
    motor::DetectorBloqMayus detector;
    EXPECT_FALSE(detector.activo());
    int paso = 0;
    for (const Pulsacion& p : GetParam().pulsaciones) {
        detector.Tecla(p.k, p.mayus);
        EXPECT_EQ(detector.activo(), p.activo) << "step " << paso;
        ++paso;
    }
}

// The rows encode this rule: a letter whose case disagrees with Shift (a capital without Shift, or
// a small letter with Shift) turns Caps Lock on, and one that agrees turns it off. Anything
// EsMayuscula gives no value for, such as digits, ´, ß or space, leaves the state as it was. The
// name lambda uses nombre as the test name, so each nombre must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Secuencias, BloqMayus,
    testing::Values(Secuencia{"MinusculasSinMayus", {{U'a', false, false}, {U'ñ', false, false}}},
                    Secuencia{"MayusculasConMayus", {{U'A', true, false}, {U'Ñ', true, false}}},
                    Secuencia{"MayusculaSinMayusLoActiva",
                              {{U'a', false, false}, {U'B', false, true}, {U'c', false, false}}},
                    Secuencia{"MinusculaConMayusLoActiva",
                              {{U'a', true, true}, {U'A', true, false}}},
                    Secuencia{"AcentuadasYEnye",
                              {{U'É', false, true},
                               {U'é', false, false},
                               {U'ü', true, true},
                               {U'Ü', true, false},
                               {U'Ñ', false, true}}},
                    Secuencia{"OtrasLetrasLatinas",
                              {{U'Ç', false, true},
                               {0x142, false, false},
                               {0x141, false, true},
                               {0xFF, true, true},
                               {0x178, true, false}}},
                    Secuencia{"LoQueNoEsLetraNoCambiaNada",
                              {{U'A', false, true},
                               {U'1', false, true},
                               {U'!', true, true},
                               {U'´', false, true},
                               {U'ß', false, true},
                               {8, false, true},
                               {U' ', true, true},
                               {U'a', false, false},
                               {U'?', true, false},
                               {U'-', false, false}}}),
    [](const testing::TestParamInfo<Secuencia>& info) { return std::string(info.param.nombre); });

} // namespace
