#include "sending/UitstelClient.h"

namespace {
TUitstelClient*& geregistreerd() {
    static TUitstelClient* client = nullptr;
    return client;
}
}  // namespace

rt::AnsiString TUitstelClient::UitstelBestandsnaam(const rt::AnsiString& Map) {
    if (Map.empty()) return {};
    const char Laatste = Map.back();
    return (Laatste == '/' || Laatste == '\\' ? Map : Map + "/") + "UitSchat.20";
}

TUitstelClient& UitstelClient() {
    static TUitstelClient standIn;
    return geregistreerd() ? *geregistreerd() : standIn;
}

void RegistreerUitstelClient(TUitstelClient* Client) { geregistreerd() = Client; }
