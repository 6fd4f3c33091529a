/*
 * Reads a multimedia link either as a pointer to an OBJE record or as items built from its own
 * lines. When there is no pointer, a FORM directly under the link yields one item together with a
 * FILE beside it. Otherwise each FILE yields an item with the FORM and MEDI below it, and any TITL
 * goes into every item. VisitNodeHierarchy walks the lines in the same two shapes, sending known
 * lines and reporting the rest as unexpected.
 */
#include "ged/structs/GedMultimediaLink.h"

#include "ged/doc/GedNodeVisitor.h"
#include "ged/structs/GedStructUtil.h"
#include "ged/doc/GedTags.h"

CGedMultimediaLink::CGedMultimediaLink(CGedNode const& node)
{
    InitFromNode(node);
}

void CGedMultimediaLink::InitFromNode(CGedNode const& node)
{
    m_strTag = node.m_strTag;
    // A non-empty pointer means the link names a record; its own lines are then ignored and no
    // items are built.
    m_ptrObject.SetFrom(node.m_asValue.value(0), GEDREC_OBJE);
    if (!m_ptrObject.IsEmpty())
        return;
    CGedNode const* pTitle = node.FindChild(g_strTITL);
    // Each new item gets the link's TITL value as its title when there is one.
    auto newItem = [pTitle]() {
        CGedMultimediaItem* pItem = new CGedMultimediaItem;
        if (pTitle)
            pItem->SetTitle(pTitle->Value());
        return pItem;
    };
    // A FORM under the link itself takes precedence. Example: FORM jpeg with two FILE lines gives
    // exactly one item, and only one FILE is read.
    if (CGedNode const* pForm = node.FindChild(g_strFORM)) {
        CGedMultimediaItem* pItem = newItem();
        pItem->SetFormat(pForm->Value());
        if (CGedNode const* pFile = node.FindChild(g_strFILE))
            pItem->SetFile(pFile->Value());
        if (CGedNode const* pMedi = pForm->FindChild(g_strMEDI))
            pItem->SetMediaType(pMedi->Value());
        m_items.Append(pItem, nullptr);
        return;
    }
    // Without such a FORM, each FILE gives one item; a link with no FILE lines gets no items.
    for (CGedNode const* pFile : node.FindChildren(g_strFILE)) {
        CGedMultimediaItem* pItem = newItem();
        pItem->SetFile(pFile->Value());
        if (CGedNode const* pForm = pFile->FindChild(g_strFORM)) {
            pItem->SetFormat(pForm->Value());
            if (CGedNode const* pMedi = pForm->FindChild(g_strMEDI))
                pItem->SetMediaType(pMedi->Value());
        }
        m_items.Append(pItem, nullptr);
    }
}

bool CGedMultimediaLink::IsViable(CGed const& ged) const
{
    // Links with their own items are always viable; a pointer link is viable only when its record
    // resolves in ged.
    return m_ptrObject.IsEmpty() || m_ptrObject.Resolve(ged);
}

namespace {

// Sends the first child with the tag whole and takes it out of the rest.
void VisitFirstWhole(CGedNodeVisitor* pVisitor, int nLevel, CGedNodeList& rest, QString const& strTag)
{
    // Later lines with the same tag stay in rest and end up reported as unexpected.
    if (CGedNode* pNode = rest.Take(strTag))
        pVisitor->VisitNodeHierarchy(nLevel, pNode, QString());
}

} // namespace

void CGedMultimediaLink::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    QString const strNone;
    pVisitor->VisitNode(nLevel, pNode, strNone);
    CGedNodeList rest = pNode->Children();
    // Pointer links expect no children, so every child is reported as unexpected.
    if (!m_ptrObject.IsEmpty()) {
        pVisitor->VisitUnexpectedNodes(nLevel + 1, rest);
        pVisitor->EndVisit(nLevel);
        return;
    }
    // Mirrors InitFromNode: the FILE is sent before the FORM with its MEDI, and any further FILE
    // lines stay in rest as unexpected.
    if (CGedNode* pForm = rest.Take(g_strFORM)) {
        VisitFirstWhole(pVisitor, nLevel + 1, rest, g_strFILE);
        pVisitor->VisitNode(nLevel + 1, pForm, strNone);
        CGedNodeList formRest = pForm->Children();
        VisitFirstWhole(pVisitor, nLevel + 2, formRest, g_strMEDI);
        pVisitor->VisitUnexpectedNodes(nLevel + 2, formRest);
        pVisitor->EndVisit(nLevel + 1);
    } else {
        // Each FILE is sent with its FORM two levels down and MEDI three levels down; other
        // children of the FILE or FORM are unexpected.
        for (CGedNode* pFile : rest.TakeAll(g_strFILE)) {
            pVisitor->VisitNode(nLevel + 1, pFile, strNone);
            CGedNodeList fileRest = pFile->Children();
            if (CGedNode* pFileForm = fileRest.Take(g_strFORM)) {
                pVisitor->VisitNode(nLevel + 2, pFileForm, strNone);
                CGedNodeList formRest = pFileForm->Children();
                VisitFirstWhole(pVisitor, nLevel + 3, formRest, g_strMEDI);
                pVisitor->VisitUnexpectedNodes(nLevel + 3, formRest);
                pVisitor->EndVisit(nLevel + 2);
            }
            pVisitor->VisitUnexpectedNodes(nLevel + 2, fileRest);
            pVisitor->EndVisit(nLevel + 1);
        }
    }
    // TITL is sent after the file lines in either shape, followed by everything left over.
    VisitFirstWhole(pVisitor, nLevel + 1, rest, g_strTITL);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, rest);
    pVisitor->EndVisit(nLevel);
}

void CGedMultimediaLink::KeepLinkedRecord(CGed const& ged) const
{
    GedKeepLinkedRecord(ged, m_ptrObject);
}
