#pragma once
// PDF documents written by hand for the tests.
#include <cstdio>
#include <string>
#include <vector>

// An uncompressed PDF of the objects given, numbered from 1 (the first is the catalog), with its
// cross-reference table.
inline std::string TestPdfUitObjecten(const std::vector<std::string>& Objecten) {
    std::string Pdf = "%PDF-1.4\n";
    std::vector<std::size_t> Posities;
    for (std::size_t I = 0; I < Objecten.size(); ++I) {
        Posities.push_back(Pdf.size());
        Pdf += std::to_string(I + 1) + " 0 obj\n" + Objecten[I] + "\nendobj\n";
    }
    const std::size_t Xref = Pdf.size();
    Pdf += "xref\n0 " + std::to_string(Objecten.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t P : Posities) {
        char Regel[32];
        std::snprintf(Regel, sizeof Regel, "%010zu 00000 n \n", P);
        Pdf += Regel;
    }
    Pdf += "trailer\n<< /Size " + std::to_string(Objecten.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(Xref) + "\n%%EOF\n";
    return Pdf;
}

// The tests' almanac: an uncompressed PDF written by hand with three pages ("Pagina 1" ...), an outline
// of two levels under one root item, the named destinations "d1" to "d3" (page 1 to 3) and on page 1 one
// link to "d3".
inline std::string TestAlmanakPdf() {
    std::vector<std::string> Objecten = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 7 0 R /Names << /Dests 12 0 R >> >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 13 0 R /Resources << /Font << /F1 6 0 R >> >> /Annots [16 0 R] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 14 0 R /Resources << /Font << /F1 6 0 R >> >> >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 15 0 R /Resources << /Font << /F1 6 0 R >> >> >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Type /Outlines /First 8 0 R /Last 8 0 R /Count 4 >>",
        "<< /Title (Almanak) /Parent 7 0 R /First 9 0 R /Last 11 0 R /Count 3 /Dest (d1) >>",
        "<< /Title (Hoofdstuk 1) /Parent 8 0 R /Next 11 0 R /First 10 0 R /Last 10 0 R /Count 1 /Dest (d1) >>",
        "<< /Title (Paragraaf 1.1) /Parent 9 0 R /Dest (d2) >>",
        "<< /Title (Hoofdstuk 2) /Parent 8 0 R /Prev 9 0 R /Dest (d3) >>",
        "<< /Names [(d1) [3 0 R /XYZ 0 400 0] (d2) [4 0 R /XYZ 0 400 0] (d3) [5 0 R /XYZ 0 400 0]] >>",
    };
    for (int P = 1; P <= 3; ++P) {
        const std::string Inhoud = "BT /F1 24 Tf 40 300 Td (Pagina " + std::to_string(P) + " belasting) Tj ET";
        Objecten.push_back("<< /Length " + std::to_string(Inhoud.size()) + " >>\nstream\n" + Inhoud + "\nendstream");
    }
    Objecten.push_back("<< /Type /Annot /Subtype /Link /Rect [30 280 250 340] /Border [0 0 0] /Dest (d3) >>");
    return TestPdfUitObjecten(Objecten);
}

// A one-page PDF whose outline holds Diepte items each nested in the one before, and Breedte items side
// by side at the top: the shapes of a crafted outline.
inline std::string TestPdfMetOverzicht(int Diepte, int Breedte) {
    std::vector<std::string> Objecten = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] >>",
        "",
    };
    const int Eerste = 5;
    const int Items = Diepte + Breedte;
    const auto Ref = [](int N) { return std::to_string(N) + " 0 R"; };
    // The chain: item k (from 0) is the only child of item k - 1; the first is a top item.
    for (int K = 0; K < Diepte; ++K) {
        std::string O = "<< /Title (Niveau " + std::to_string(K + 1) + ") /Parent " + Ref(K == 0 ? 4 : Eerste + K - 1);
        if (K + 1 < Diepte) O += " /First " + Ref(Eerste + K + 1) + " /Last " + Ref(Eerste + K + 1) + " /Count 1";
        if (K == 0 && Breedte > 0) O += " /Next " + Ref(Eerste + Diepte);
        Objecten.push_back(O + " /Dest [3 0 R /Fit] >>");
    }
    for (int K = 0; K < Breedte; ++K) {
        const int Nr = Eerste + Diepte + K;
        std::string O = "<< /Title (Naast " + std::to_string(K + 1) + ") /Parent 4 0 R";
        if (K > 0) O += " /Prev " + Ref(Nr - 1);
        else if (Diepte > 0) O += " /Prev " + Ref(Eerste);
        if (K + 1 < Breedte) O += " /Next " + Ref(Nr + 1);
        Objecten.push_back(O + " /Dest [3 0 R /Fit] >>");
    }
    const int Laatste = Breedte > 0 ? Eerste + Items - 1 : Eerste;
    Objecten[3] = "<< /Type /Outlines /First " + Ref(Eerste) + " /Last " + Ref(Laatste) + " /Count " +
                  std::to_string(Items) + " >>";
    return TestPdfUitObjecten(Objecten);
}
