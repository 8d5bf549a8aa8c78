/*
 * Shows one page as a picture in a label that the scroll area moves about. Changes of page, zoom,
 * marks or selection end in Teken, which draws the page anew, paints the coloured areas over it
 * and fetches its links. Mouse events on the label come in through the event filter and are turned
 * into fractions of the page, so links and selection work alike at each zoom. The document is held
 * by a plain pointer and must outlive its use here.
 */
#include "platform/pdfview/PdfViewer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TPdfViewer::TPdfViewer(QWidget* Parent) : QScrollArea(Parent) {
    setObjectName("PdfViewer");
    beeld_ = new QLabel;
    beeld_->setObjectName("PdfBeeld");
    beeld_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // over a link.
    beeld_->setMouseTracking(true);
    beeld_->installEventFilter(this);
    // The scroll area takes ownership of the label but does not resize it; Teken does that.
    setWidget(beeld_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

void TPdfViewer::ZetDocument(const TPdfDocument* Document) {
    doc_ = Document;
    // Page 0 means nothing to show; it stays so for no document or an empty one, and Teken then
    // empties the label.
    pagina_ = 0;
    markeringen_.clear();
    // A new document opens at its first page without a page change: the caller goes on to its place.
    if (doc_ && doc_->AantalPaginas() > 0) pagina_ = 1;
    Teken();
    verticalScrollBar()->setValue(0);
}

bool TPdfViewer::ZetPagina(int Pagina) {
    if (!doc_ || Pagina < 1 || Pagina > doc_->AantalPaginas()) return false;
    // Already there: this succeeds, but marks, selection and scroll position stay and no change is
    // reported.
    if (Pagina == pagina_) return true;
    pagina_ = Pagina;
    // Marks and selection are places on the old page and would land on the wrong words of the new
    // one.
    markeringen_.clear();
    selectie_.clear();
    selectieGebieden_.clear();
    Teken();
    verticalScrollBar()->setValue(0);
    // Reported last, so the handler finds the new page drawn and can set marks on it.
    if (OnPaginaGewijzigd) OnPaginaGewijzigd();
    return true;
}

bool TPdfViewer::GaNaarBestemming(const QString& Naam) {
    const int Pagina = doc_ ? doc_->BestemmingPagina(Naam) : 0;
    return Pagina > 0 && ZetPagina(Pagina);
}

void TPdfViewer::ZetZoom(int Procent) {
    if (Procent == zoom_) return;
    // Marks and selection can stay, being fractions of the page.
    zoom_ = Procent;
    Teken();
}

void TPdfViewer::ZetMarkeringen(std::vector<QRectF> Gebieden) {
    markeringen_ = std::move(Gebieden);
    Teken();
}

void TPdfViewer::ZetSelecteren(bool Aan) {
    selecteren_ = Aan;
    selectie_.clear();
    selectieGebieden_.clear();
    Teken();
}

void TPdfViewer::SelecteerGebied(const QRectF& Gebied) {
    selectie_.clear();
    selectieGebieden_.clear();
    if (doc_ && pagina_ > 0) {
        double Regel = -1;
        for (const TPdfWoord& W : doc_->Woorden(pagina_)) {
            // An area without width or height intersects nothing, so a click without a drag just
            // clears the selection.
            if (!W.Gebied.intersects(Gebied)) continue;
            // A word starts a new line when its top lies more than half its height from that of
            // the previous selected word: at height 0.02, tops 0.100 and 0.105 give a blank, 0.100
            // and 0.130 a line break.
            if (!selectie_.isEmpty()) selectie_ += std::abs(W.Gebied.top() - Regel) > W.Gebied.height() / 2 ? QStringLiteral("\r\n") : QStringLiteral(" ");
            selectie_ += W.Tekst;
            Regel = W.Gebied.top();
            selectieGebieden_.push_back(W.Gebied);
        }
    }
    Teken();
}

// The pointer leads into links_ and holds until the next Teken, which refills that list. Where
// links overlap, the first one wins.
const TPdfLink* TPdfViewer::LinkOp(QPoint InBeeld) const {
    const QSize Maat = beeld_->size();
    if (Maat.isEmpty()) return nullptr;
    const QPointF F(double(InBeeld.x()) / Maat.width(), double(InBeeld.y()) / Maat.height());
    for (const TPdfLink& L : links_)
        if (L.Gebied.contains(F)) return &L;
    return nullptr;
}

void TPdfViewer::Teken() {
    links_.clear();
    if (!doc_ || pagina_ < 1) {
        beeld_->setPixmap(QPixmap());
        beeld_->resize(0, 0);
        return;
    }
    // 72 points to the inch: a zoom of 100 shows the page at its printed size on a 96-dpi screen.
    QImage Pagina = doc_->TekenPagina(pagina_, 96.0 * zoom_ / 100.0);
    // The areas are painted into the image itself, translucent so the text shows through; removing
    // them therefore takes a fresh drawing of the page.
    if ((!markeringen_.empty() || !selectieGebieden_.empty()) && !Pagina.isNull()) {
        QPainter P(&Pagina);
        const auto Vul = [&](const std::vector<QRectF>& Gebieden, QColor Kleur) {
            for (const QRectF& R : Gebieden)
                P.fillRect(QRectF(R.x() * Pagina.width(), R.y() * Pagina.height(), R.width() * Pagina.width(),
                                  R.height() * Pagina.height()),
                           Kleur);
        };
        Vul(markeringen_, QColor(255, 255, 0, 110));
        Vul(selectieGebieden_, QColor(0, 0, 128, 90));
    }
    beeld_->setPixmap(QPixmap::fromImage(Pagina));
    beeld_->resize(Pagina.size());
    links_ = doc_->Links(pagina_);
}

bool TPdfViewer::eventFilter(QObject* Object, QEvent* Event) {
    if (Object == beeld_ && selecteren_ && Event->type() == QEvent::MouseButtonPress) {
        sleepBegin_ = static_cast<QMouseEvent*>(Event)->position().toPoint();
        // Consumed, as is the release below, so that a drag in selection mode does not reach the
        // link handling.
        return true;
    }
    if (Object == beeld_ && selecteren_ && Event->type() == QEvent::MouseButtonRelease) {
        const QPoint Eind = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const QSize Maat = beeld_->size();
        if (!Maat.isEmpty()) {
            // Normalized, so a drag up or to the left covers the same words as one down or to the
            // right.
            const QRectF Sleep = QRectF(QPointF(sleepBegin_), QPointF(Eind)).normalized();
            SelecteerGebied(QRectF(Sleep.x() / Maat.width(), Sleep.y() / Maat.height(), Sleep.width() / Maat.width(),
                                   Sleep.height() / Maat.height()));
        }
        return true;
    }
    if (Object == beeld_ && Event->type() == QEvent::MouseButtonRelease) {
        auto* M = static_cast<QMouseEvent*>(Event);
        // The view follows a link itself.
        if (M->button() == Qt::LeftButton)
            if (const TPdfLink* L = LinkOp(M->position().toPoint())) {
                // The number is passed by value, as ZetPagina may refill links_ and leave L
                // dangling; L must not be used after this call.
                ZetPagina(L->Pagina);
                return true;
            }
    }
    if (Object == beeld_ && Event->type() == QEvent::MouseMove) {
        auto* M = static_cast<QMouseEvent*>(Event);
        beeld_->setCursor(selecteren_ ? Qt::IBeamCursor
                                      : LinkOp(M->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QScrollArea::eventFilter(Object, Event);
}
