#include "ui/sonido/VozSapi.h"

#include <windows.h>

#include <sapi.h>

#include <cwchar>
#include <utility>

namespace {

// Holds one reference to a COM object and gives it back once.
template <class T> class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    Com(Com&& otro) noexcept : p_(std::exchange(otro.p_, nullptr)) {}
    ~Com() { Soltar(); }

    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Where a call that hands out a reference puts it; the one held before is given back.
    T** Recibir()
    {
        Soltar();
        return &p_;
    }
    void Soltar()
    {
        if (p_)
            std::exchange(p_, nullptr)->Release();
    }

private:
    T* p_ = nullptr;
};

template <class T> HRESULT Crear(const CLSID& clase, Com<T>& objeto)
{
    return CoCreateInstance(clase, nullptr, CLSCTX_ALL, __uuidof(T),
                            reinterpret_cast<void**>(objeto.Recibir()));
}

// A string value of a token's key; empty when it has none.
std::wstring Valor(ISpDataKey* clave, const wchar_t* nombre)
{
    wchar_t* valor = nullptr;
    if (FAILED(clave->GetStringValue(nombre, &valor)) || !valor)
        return {};
    std::wstring texto(valor);
    CoTaskMemFree(valor);
    return texto;
}

} // namespace

struct VozSapi::Estado {
    bool conCom = false; // this thread joined COM here, and leaves it at the end
    Com<ISpVoice> voz;
    std::vector<Com<ISpObjectToken>> tokens; // those of the last Voces()
};

VozSapi::VozSapi() : estado_(std::make_unique<Estado>())
{
    // A thread already in COM another way (RPC_E_CHANGED_MODE) still uses it, but must not
    // leave it.
    estado_->conCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

VozSapi::~VozSapi()
{
    // Every object is given back while the thread is still in COM.
    estado_->tokens.clear();
    estado_->voz.Soltar();
    if (estado_->conCom)
        CoUninitialize();
}

bool VozSapi::Abrir()
{
    estado_->voz.Soltar();
    estado_->tokens.clear();
    return SUCCEEDED(Crear(CLSID_SpVoice, estado_->voz));
}

std::vector<VozSapi::Voz> VozSapi::Voces()
{
    estado_->tokens.clear();
    Com<ISpObjectTokenCategory> categoria;
    Com<IEnumSpObjectTokens> lista;
    if (FAILED(Crear(CLSID_SpObjectTokenCategory, categoria)) ||
        FAILED(categoria->SetId(SPCAT_VOICES, FALSE)) ||
        FAILED(categoria->EnumTokens(nullptr, nullptr, lista.Recibir())))
        return {};
    std::vector<Voz> voces;
    Com<ISpObjectToken> token;
    while (lista->Next(1, token.Recibir(), nullptr) == S_OK) {
        Voz voz;
        Com<ISpDataKey> atributos;
        if (SUCCEEDED(token->OpenKey(L"Attributes", atributos.Recibir()))) {
            voz.nombre = Valor(atributos.get(), L"Name");
            voz.idiomas = LeerIdiomas(Valor(atributos.get(), L"Language"));
        }
        voces.push_back(std::move(voz));
        estado_->tokens.push_back(std::move(token));
    }
    return voces;
}

bool VozSapi::Usar(std::size_t indice)
{
    return estado_->voz && indice < estado_->tokens.size() &&
           SUCCEEDED(estado_->voz->SetVoice(estado_->tokens[indice].get()));
}

bool VozSapi::Decir(const std::wstring& texto)
{
    return estado_->voz &&
           estado_->voz->Speak(texto.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML,
                               nullptr) == S_OK;
}

std::vector<unsigned long> LeerIdiomas(std::wstring_view atributo)
{
    std::vector<unsigned long> idiomas;
    while (!atributo.empty()) {
        const std::size_t fin = atributo.find(L';');
        const std::wstring parte(atributo.substr(0, fin));
        atributo.remove_prefix(fin == atributo.npos ? atributo.size() : fin + 1);
        wchar_t* resto = nullptr;
        const unsigned long lcid = std::wcstoul(parte.c_str(), &resto, 16);
        // A part that is not a whole hexadecimal number is left out, not read as far as it goes.
        if (resto != parte.c_str() && *resto == L'\0')
            idiomas.push_back(lcid);
    }
    return idiomas;
}

std::wstring NombreIdioma(unsigned long lcid)
{
    wchar_t nombre[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(lcid, nombre, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    return nombre;
}
