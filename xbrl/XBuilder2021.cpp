/*
 * Writes the opening of a message: the root element with its namespace declarations, then the
 * reference to the taxonomy schema. Addresses that change with the taxonomy release come from the
 * settings; those of the general XML and XBRL standards are fixed in the text. The root element is
 * left open for the contents that follow.
 */
#include "xbrl/XBuilder2021.h"

void TXBuilder::WriteRoot() {
    // The other report kinds get their root elements when they are needed.
    if (Params->Soort != 1 && Params->Soort != 2) TXBuilderCust::WriteRoot();
    const TXbrlInstellingen& s = Instellingen;
    AddLine("<xbrli:xbrl xml:lang=\"nl\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
            " xsi:schemaLocation=\"http://xbrl.org/2006/xbrldi " + s.XbrldiSchema + "\""
            " xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
            " xmlns:nl-cd=\"" + s.NlCd + "\""
            "  xmlns:bd-i=\"" + s.BdI + "\""
            "  xmlns:bd-t=\"" + s.BdT + "\""
            "  xmlns:bd-dim-mem=\"" + s.BdDimMem + "\""
            "  xmlns:bd-dim-dom=\"" + s.BdDimDom + "\""
            "  xmlns:bd-dim-dim=\"" + s.BdDimDim + "\""
            " xmlns:xbrldi=\"http://xbrl.org/2006/xbrldi\""
            " xmlns:xbrli=\"http://www.xbrl.org/2003/instance\""
            " xmlns:iso4217=\"http://www.xbrl.org/2003/iso4217\""
            " xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
    // XBRL wants the schema reference ahead of the contexts and facts, so it follows the root tag
    // directly.
    AddLine("<link:schemaRef xlink:type=\"simple\" xlink:href=\"" + s.SchemaRef + "\"/>");
}
