// The header's page: its overview and the tabs every record shares, but no
// "Links" tab, since nothing can point at the header.

#include "ged/records/GedHeadRec.h"

#include "ged/recpages/GedRecordPage.h"

namespace
{
class CGedHeadRecordPage : public CGedPlainRecordPage
{
public:
    explicit CGedHeadRecordPage(CGedHeadRec const* pRec) : CGedPlainRecordPage(pRec, "%1") {}

protected:
    bool HasLinksTab() const override { return false; }
};
}

CCmnHtml CGedHeadRec::PageHTML() const
{
    return CGedHeadRecordPage(this).PageHTML();
}
