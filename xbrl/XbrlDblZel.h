#pragma once
// The duplicate check on a person's own income-tax return message, built afresh.
#include "xbrl/XbrlDubbel.h"

class TXbrlDblZEL : public TXbrlDubbelCust {
public:
    // Person 0 (filer) or 1 (partner); another person is false. The builder's messages come first in
    // Meldingen, with their levels. False when the message could not be built or checked. A build that ends in
    // an error (more cards of a rubric than the message takes, a text it sends as a number that it cannot hold:
    // with that rubric) adds the error as a line of its own, without a level, in Dutch: making the send files
    // would end in it.
    bool ControleerDubbeleTuples(int Persoon);
};
