#pragma once
// The almanac reader's view: one page of a document at a time, drawn at the zoom, scrolled inside the
// view; the marks of a search drawn over it; a click on a link goes to the link's page.
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <vector>

#include "platform/pdfview/PdfDocument.h"

class QLabel;

class TPdfViewer : public QScrollArea {
public:
    explicit TPdfViewer(QWidget* Parent = nullptr);

    // The document shown, at its first page (no page change is reported); not owned. None shows nothing.
    void ZetDocument(const TPdfDocument* Document);
    const TPdfDocument* Document() const { return doc_; }

    int HuidigePagina() const { return pagina_; }
    // Pages outside the document are refused.
    bool ZetPagina(int Pagina);
    bool GaNaarBestemming(const QString& Naam);

    int Zoom() const { return zoom_; }
    void ZetZoom(int Procent);

    // Marks these areas (fractions of the current page).
    void ZetMarkeringen(std::vector<QRectF> Gebieden);
    const std::vector<QRectF>& Markeringen() const { return markeringen_; }

    // The links of the current page, and the one under a point of the page image.
    const TPdfLink* LinkOp(QPoint InBeeld) const;
    QLabel* Beeld() const { return beeld_; }

    // Dragging selects the words it covers instead of following links.
    void ZetSelecteren(bool Aan);
    bool Selecteren() const { return selecteren_; }
    // The words selected on the current page, a blank between words and a line break between lines.
    QString GeselecteerdeTekst() const { return selectie_; }
    // Selects the words that an area of the page image covers (fractions of the page).
    void SelecteerGebied(const QRectF& Gebied);

    std::function<void()> OnPaginaGewijzigd;

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    void Teken();
    const TPdfDocument* doc_ = nullptr;
    int pagina_ = 0;
    int zoom_ = 100;
    std::vector<QRectF> markeringen_;
    std::vector<TPdfLink> links_;
    bool selecteren_ = false;
    QString selectie_;
    std::vector<QRectF> selectieGebieden_;
    QPoint sleepBegin_;
    QLabel* beeld_ = nullptr;
};
