#include "platform/pdfview/PdfDocument.h"

#include <poppler-qt6.h>

namespace {

// The outline walked with a stack of its own: a crafted file nests items as deep as it likes, and each
// level walked costs one level of poppler's items, so only the levels and items the reader can show
// are walked.
void PdfVoegOverzichtToe(const QVector<Poppler::OutlineItem>& Top, std::vector<TPdfOverzichtItem>& Uit) {
    struct TNiveau {
        QVector<Poppler::OutlineItem> Items;
        qsizetype Volgende = 0;
    };
    std::vector<TNiveau> Stapel;
    Stapel.push_back({Top, 0});
    while (!Stapel.empty() && Uit.size() < PdfMaxOverzichtItems) {
        TNiveau& Niveau = Stapel.back();
        if (Niveau.Volgende >= Niveau.Items.size()) {
            Stapel.pop_back();
            continue;
        }
        const Poppler::OutlineItem Item = Niveau.Items[Niveau.Volgende++];
        TPdfOverzichtItem I;
        I.Niveau = static_cast<int>(Stapel.size());
        I.Titel = Item.name();
        if (const QSharedPointer<const Poppler::LinkDestination> Doel = Item.destination()) I.Pagina = Doel->pageNumber();
        Uit.push_back(I);
        if (Item.hasChildren() && I.Niveau < PdfMaxOverzichtNiveau) Stapel.push_back({Item.children(), 0});
    }
}

}  // namespace

TPdfDocument::TPdfDocument() = default;
TPdfDocument::~TPdfDocument() = default;

bool TPdfDocument::Laad(const QByteArray& Data) {
    doc_.reset();
    data_ = Data;
    std::unique_ptr<Poppler::Document> Doc = Poppler::Document::loadFromData(data_);
    if (!Doc || Doc->isLocked() || Doc->numPages() <= 0) return false;
    Doc->setRenderHint(Poppler::Document::Antialiasing);
    Doc->setRenderHint(Poppler::Document::TextAntialiasing);
    doc_ = std::move(Doc);
    return true;
}

int TPdfDocument::AantalPaginas() const { return doc_ ? doc_->numPages() : 0; }

int TPdfDocument::BestemmingPagina(const QString& Naam) const {
    if (!doc_ || Naam.isEmpty()) return 0;
    const std::unique_ptr<Poppler::LinkDestination> Doel = doc_->linkDestination(Naam);
    if (!Doel) return 0;
    const int Pagina = Doel->pageNumber();
    return Pagina >= 1 && Pagina <= AantalPaginas() ? Pagina : 0;
}

std::vector<TPdfOverzichtItem> TPdfDocument::Overzicht() const {
    std::vector<TPdfOverzichtItem> Uit;
    if (doc_) PdfVoegOverzichtToe(doc_->outline(), Uit);
    return Uit;
}

std::vector<TPdfLink> TPdfDocument::Links(int Pagina) const {
    std::vector<TPdfLink> Uit;
    if (!doc_ || Pagina < 1 || Pagina > AantalPaginas()) return Uit;
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    if (!P) return Uit;
    for (const std::unique_ptr<Poppler::Link>& L : P->links()) {
        if (L->linkType() != Poppler::Link::Goto) continue;
        const auto* Ga = static_cast<const Poppler::LinkGoto*>(L.get());
        if (Ga->isExternal()) continue;
        const Poppler::LinkDestination Doel = Ga->destination();
        // A named destination comes unresolved: its page is looked up by name.
        const int Naar = Doel.destinationName().isEmpty() ? Doel.pageNumber() : BestemmingPagina(Doel.destinationName());
        if (Naar < 1 || Naar > AantalPaginas()) continue;
        Uit.push_back({L->linkArea().normalized(), Naar});
    }
    return Uit;
}

std::vector<QRectF> TPdfDocument::Zoek(int Pagina, const QString& Tekst) const {
    std::vector<QRectF> Uit;
    if (!doc_ || Tekst.isEmpty() || Pagina < 1 || Pagina > AantalPaginas()) return Uit;
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    if (!P) return Uit;
    const QSizeF Maat = P->pageSizeF();
    if (Maat.width() <= 0 || Maat.height() <= 0) return Uit;
    for (const QRectF& R : P->search(Tekst, Poppler::Page::IgnoreCase))
        Uit.emplace_back(R.x() / Maat.width(), R.y() / Maat.height(), R.width() / Maat.width(), R.height() / Maat.height());
    return Uit;
}

std::vector<TPdfWoord> TPdfDocument::Woorden(int Pagina) const {
    std::vector<TPdfWoord> Uit;
    if (!doc_ || Pagina < 1 || Pagina > AantalPaginas()) return Uit;
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    if (!P) return Uit;
    const QSizeF Maat = P->pageSizeF();
    if (Maat.width() <= 0 || Maat.height() <= 0) return Uit;
    for (const std::unique_ptr<Poppler::TextBox>& W : P->textList()) {
        const QRectF R = W->boundingBox();
        Uit.push_back({QRectF(R.x() / Maat.width(), R.y() / Maat.height(), R.width() / Maat.width(), R.height() / Maat.height()),
                       W->text()});
    }
    return Uit;
}

QImage TPdfDocument::TekenPagina(int Pagina, double Dpi) const {
    if (!doc_ || Pagina < 1 || Pagina > AantalPaginas()) return {};
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    return P ? P->renderToImage(Dpi, Dpi) : QImage();
}
