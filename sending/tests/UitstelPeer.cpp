// A peer that plays the sibling program on a deferment register, through the same lock module:
//   uitstel_peer <register> create <n>
//   uitstel_peer <register> claim <record|bsn> [seconds]   locks, prints "locked <nr>", holds until a line on
//                                                          standard input or the timeout, then releases;
//                                                          0 seconds leaves the lock in the list
//   uitstel_peer <register> release <record|bsn>
//   uitstel_peer <register> lock-file | unlock-file
//   uitstel_peer <register> hold-guard <seconds>          holds the guard exclusively, prints "held"
//   uitstel_peer <register> edit <record> <field|offset> <value>
//   uitstel_peer <register> dump
//   uitstel_peer <register> storm <records> <iterations>
// Exit code 0 on success; 5 refused; 2 bad arguments; 3 a second owner in the storm; 1 other failures.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "sending/RecordLocks.h"
#include "sending/Uitstelbestand.h"
#include "sending/tests/UitstelStorm.h"
#include "sending/tests/UitstelTestHulp.h"

namespace {

namespace ut = uitsteltest;

// Waits for a line on standard input or the timeout (seconds; below 0 waits for ever).
void peerWacht(int Seconden) {
    pollfd P{0, POLLIN, 0};
    ::poll(&P, 1, Seconden < 0 ? -1 : Seconden * 1000);
}

long long peerRecordAantal(const std::string& Register) {
    std::FILE* F = std::fopen(Register.c_str(), "rb");
    if (!F) return -1;
    std::fseek(F, 0, SEEK_END);
    const long long N = std::ftell(F) / ut::RecordGrootte;
    std::fclose(F);
    return N;
}

// A record number as given, or the record holding that BSN (nine digits or more).
int peerRecordNr(const std::string& Register, const std::string& Wie) {
    if (Wie.size() < 9) return std::atoi(Wie.c_str());
    const long long N = peerRecordAantal(Register);
    for (int R = 1; R <= N; ++R) {
        const auto Rec = ut::LeesRecord(Register, R);
        if (!Rec.empty() && Rec[ut::BsnOffset] <= 9 && ut::TekstOp(Rec, ut::BsnOffset) == Wie) return R;
    }
    return 0;
}

const std::map<std::string, TUitstelTekstveld>& peerVelden() {
    static const std::map<std::string, TUitstelTekstveld> Velden{
        {"Titel", TUitstelIndeling::Titel},           {"Voorletters", TUitstelIndeling::Voorletters},
        {"Achternaam", TUitstelIndeling::Achternaam}, {"Straat", TUitstelIndeling::Straat},
        {"Woonplaats", TUitstelIndeling::Woonplaats}, {"BSN", TUitstelIndeling::BSN},
        {"Email", TUitstelIndeling::Email},           {"DatumAfmeldenUitstel", TUitstelIndeling::DatumAfmeldenUitstel},
        {"Aangiftebestand", TUitstelIndeling::Aangiftebestand},
    };
    return Velden;
}

int peerCreate(const std::string& Register, int N) {
    std::vector<std::vector<uint8_t>> Records;
    for (int R = 0; R < N; ++R) Records.push_back(ut::PeerRecord(R));
    return ut::SchrijfRegister(Register, Records) ? 0 : 1;
}

int peerEdit(const std::string& Register, int Nr, const std::string& Veld, const std::string& Waarde) {
    if (LockRecord(Register, Nr) != 0) return 5;
    std::vector<uint8_t> Rec = ut::LeesRecord(Register, Nr);
    int Resultaat = 1;
    if (!Rec.empty()) {
        TUitstelRecord R;
        std::copy(Rec.begin(), Rec.end(), R.Bytes.begin());
        const auto It = peerVelden().find(Veld);
        if (It != peerVelden().end())
            R.ZetTekst(It->second, Waarde);
        else  // a raw offset takes the value's bytes
            for (size_t I = 0; I < Waarde.size(); ++I) R.Bytes[static_cast<size_t>(std::atoi(Veld.c_str())) + I] = static_cast<uint8_t>(Waarde[I]);
        const int Fd = ::open(Register.c_str(), O_RDWR);
        if (Fd >= 0) {
            if (::pwrite(Fd, R.Bytes.data(), R.Bytes.size(), static_cast<off_t>(Nr - 1) * ut::RecordGrootte) ==
                static_cast<ssize_t>(R.Bytes.size()))
                Resultaat = 0;
            ::close(Fd);
        }
    }
    UnlockRecord(Register, Nr);
    return Resultaat;
}

int peerDump(const std::string& Register) {
    const long long N = peerRecordAantal(Register);
    std::printf("records %lld\n", N);
    for (int R = 1; R <= N; ++R) {
        const auto Rec = ut::LeesRecord(Register, R);
        TUitstelRecord U;
        std::copy(Rec.begin(), Rec.end(), U.Bytes.begin());
        std::printf("%d %s %s\n", R, U.Tekst(TUitstelIndeling::BSN).c_str(), U.Tekst(TUitstelIndeling::Achternaam).c_str());
    }
    std::printf("lijst");
    if (std::FILE* F = std::fopen(Locklijstnaam(Register).c_str(), "rb")) {
        uint8_t B[4];
        while (std::fread(B, 1, 4, F) == 4)
            std::printf(" %d", static_cast<int32_t>(B[0] | (B[1] << 8) | (B[2] << 16) | (uint32_t(B[3]) << 24)));
        std::fclose(F);
    }
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc < 3) return 2;
    const std::string Register = argv[1], Opdracht = argv[2];
    const auto arg = [&](int I) { return I < argc ? std::string(argv[I]) : std::string(); };
    try {
        if (Opdracht == "create") return peerCreate(Register, std::atoi(arg(3).c_str()));
        if (Opdracht == "claim") {
            const int Nr = peerRecordNr(Register, arg(3));
            const int R = LockRecord(Register, Nr);
            if (R != 0) {
                std::printf("refused %d\n", R);
                return R == 5 ? 5 : 1;
            }
            std::printf("locked %d\n", Nr);
            const int Seconden = argc > 4 ? std::atoi(arg(4).c_str()) : 60;
            if (Seconden == 0) return 0;
            peerWacht(Seconden);
            UnlockRecord(Register, Nr);
            std::printf("released\n");
            return 0;
        }
        if (Opdracht == "release") return UnlockRecord(Register, peerRecordNr(Register, arg(3))) == 0 ? 0 : 1;
        if (Opdracht == "lock-file") return LockBestand(Register);
        if (Opdracht == "unlock-file") return UnlockBestand(Register);
        if (Opdracht == "hold-guard") {
            const std::string Guard = Toegangsbestandsnaam(Register);
            const int Fd = ::open(Guard.c_str(), O_RDONLY | O_CREAT, 0666);
            if (Fd < 0 || ::flock(Fd, LOCK_EX) != 0) return 1;
            std::printf("held\n");
            peerWacht(std::atoi(arg(3).c_str()));
            ::close(Fd);
            return 0;
        }
        if (Opdracht == "edit") return peerEdit(Register, std::atoi(arg(3).c_str()), arg(4), arg(5));
        if (Opdracht == "dump") return peerDump(Register);
        if (Opdracht == "storm") {
            const int R = ut::Storm(Register, std::atoi(arg(3).c_str()), std::atoi(arg(4).c_str()),
                                    static_cast<uint8_t>(::getpid() % 250 + 1), static_cast<unsigned>(::getpid()));
            std::printf("rounds %d\n", R);
            return R == -1 ? 3 : R < 0 ? 1 : 0;
        }
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s\n", E.what());
        return 1;
    }
    return 2;
}
