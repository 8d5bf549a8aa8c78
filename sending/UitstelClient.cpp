#include "sending/UitstelClient.h"

#include "returndata/Persoonsrecords.h"
#include "sending/Uitstelbestand.h"

namespace {
TUitstelClient*& geregistreerd() {
    static TUitstelClient* client = nullptr;
    return client;
}

// Each person's part of the registered client, whichever is registered, goes with the person on a swap.
[[maybe_unused]] const bool UitstelClientIngeschreven = persoonsrecords::SchrijfIn(
    TPersoonsrecord{"UitstelClient", TRecordSoort::Persoon, {}, {}, [] { UitstelClient().WisselPersonen(); },
                    &geregistreerd()});
}  // namespace

rt::AnsiString TUitstelClient::UitstelBestandsnaam(const rt::AnsiString& Map) { return UitstelBestandsnaamIn(Map); }

TUitstelClient& UitstelClient() {
    static TUitstelClient standIn;
    return geregistreerd() ? *geregistreerd() : standIn;
}

void RegistreerUitstelClient(TUitstelClient* Client) { geregistreerd() = Client; }
