#include "sending/UitstelClient.h"

#include "sending/Uitstelbestand.h"

namespace {
TUitstelClient*& geregistreerd() {
    static TUitstelClient* client = nullptr;
    return client;
}
}  // namespace

rt::AnsiString TUitstelClient::UitstelBestandsnaam(const rt::AnsiString& Map) { return UitstelBestandsnaamIn(Map); }

TUitstelClient& UitstelClient() {
    static TUitstelClient standIn;
    return geregistreerd() ? *geregistreerd() : standIn;
}

void RegistreerUitstelClient(TUitstelClient* Client) { geregistreerd() = Client; }
