/*
 * Keeps export pages compressed under a budget. Keep gathers page texts, and Submit hands each
 * block of about 1<<20 characters to a one-thread pool that encodes it in UTF-8, records where
 * each page ends and compresses it. Finish waits for the last block. Take, called after Finish in
 * rising page order, inflates one block at a time while up to three later blocks inflate on
 * std::async threads.
 */
#include "ged/export/GedExportPageStore.h"

#include <algorithm>
#include <system_error>

namespace {

// Characters gathered before a block is compressed.
int const c_nBlockChars = 1 << 20;

// Blocks inflated ahead of the one being read: one thread inflates more
// slowly than the pages are written.
int const c_nBlocksAhead = 3;

// The bytes of the text in UTF-8, counted without making them.
qint64 Utf8Length(QString const& str)
{
    // Below 0x80 counts 1 byte, below 0x800 counts 2, a surrogate pair counts 4, and anything else
    // counts 3; for example, "aé€" gives 1 + 2 + 3 = 6.
    qint64 n = 0;
    int const nLength = str.length();
    QChar const* p = str.constData();
    for (int i = 0; i < nLength; ++i) {
        ushort const u = p[i].unicode();
        if (u < 0x80) {
            n += 1;
        } else if (u < 0x800) {
            n += 2;
        } else if (QChar::isHighSurrogate(u) && i + 1 < nLength && QChar::isLowSurrogate(p[i + 1].unicode())) {
            n += 4;
            ++i;
        } else {
            n += 3;
        }
    }
    return n;
}

} // namespace

CGedExportPageStore::CGedExportPageStore(qint64 nBudget) : m_nBudget(nBudget)
{
    // One worker compresses the blocks one at a time, in the order they were submitted.
    m_pool.setMaxThreadCount(1);
}

CGedExportPageStore::~CGedExportPageStore()
{
    // Running inflations and compressions are waited for first, because compressions write into
    // m_blocks.
    for (auto& inflating : m_inflating)
        inflating.second.wait();
    m_pool.waitForDone();
}

bool CGedExportPageStore::Keep(int nPage, QString const& strHead, QString const& strRest)
{
    // The table grows 1024 entries past the page asked for, and new entries are -1 so that Has
    // refuses pages never kept.
    if (m_anPageBlock.size() <= nPage) {
        int const nOld = m_anPageBlock.size();
        m_anPageBlock.resize(nPage + 1024);
        std::fill(m_anPageBlock.begin() + nOld, m_anPageBlock.end(), -1);
    }
    // The budget is compared with compressed bytes, which a worker adds only when its block is
    // done; a refused page still counts toward Bytes.
    if (m_nStored.load() >= m_nBudget) {
        m_nBytes += Utf8Length(strHead) + Utf8Length(strRest);
        return false;
    }
    // Pending pages always go into the block that Submit appends next, so that block's index is
    // known now.
    m_anPageBlock[nPage] = static_cast<int>(m_blocks.size());
    m_asPending.append(strHead);
    m_asPending.append(strRest);
    m_anPending.append(nPage);
    m_nPendingChars += strHead.size() + strRest.size();
    if (m_nPendingChars >= c_nBlockChars)
        Submit();
    return true;
}

void CGedExportPageStore::Submit()
{
    if (m_anPending.isEmpty())
        return;
    m_blocks.emplace_back();
    SBlock* pBlock = &m_blocks.back();
    pBlock->anPages = m_anPending;
    QVector<QString> asTexts;
    asTexts.swap(m_asPending);
    m_anPending.clear();
    m_nPendingChars = 0;
    // This blocks while two blocks are already waiting or compressing, until the worker releases
    // one.
    m_semBlocks.acquire();
    m_pool.start([this, pBlock, asTexts]() {
        QByteArray abAll;
        // Texts come as head and rest pairs that are joined into one page; for example, pages of
        // 10 and 5 bytes give anEnds of 10 and 15.
        for (int i = 0; i + 1 < asTexts.size(); i += 2) {
            abAll += asTexts.at(i).toUtf8();
            abAll += asTexts.at(i + 1).toUtf8();
            pBlock->anEnds.append(abAll.size());
        }
        pBlock->abCompressed = qCompress(abAll, 1);
        m_nBytes += abAll.size();
        m_nStored += pBlock->abCompressed.size();
        m_semBlocks.release();
    });
}

void CGedExportPageStore::Finish()
{
    // Sends the partial last block, so that every block's offsets and bytes are final before Take
    // reads them.
    Submit();
    m_pool.waitForDone();
}

QByteArray CGedExportPageStore::Take(int nPage)
{
    int const nBlock = m_anPageBlock.at(nPage);
    SBlock& block = m_blocks[static_cast<std::size_t>(nBlock)];
    if (nBlock != m_nOpenBlock) {
        // Inflations of earlier blocks are dropped, since pages are taken in rising order.
        while (!m_inflating.empty() && m_inflating.front().first < nBlock) {
            m_inflating.front().second.wait();
            m_inflating.pop_front();
        }
        if (!m_inflating.empty() && m_inflating.front().first == nBlock) {
            m_abOpen = m_inflating.front().second.get();
            m_inflating.pop_front();
        } else {
            m_abOpen = qUncompress(block.abCompressed);
        }
        // An emptied abCompressed marks the block as taken, which stops the read-ahead loop below.
        block.abCompressed = QByteArray();
        m_nOpenBlock = nBlock;
        // The next blocks are inflated while this one is written.
        int nNext = m_inflating.empty() ? nBlock + 1 : m_inflating.back().first + 1;
        for (; nNext <= nBlock + c_nBlocksAhead && static_cast<std::size_t>(nNext) < m_blocks.size(); ++nNext) {
            QByteArray const abCompressed = m_blocks[static_cast<std::size_t>(nNext)].abCompressed;
            if (abCompressed.isEmpty())
                break;
            try {
                m_inflating.emplace_back(
                    nNext, std::async(std::launch::async, [abCompressed] { return qUncompress(abCompressed); }));
            } catch (std::system_error const&) {
                // Without a thread, the block is inflated when it is reached.
                break;
            }
        }
    }
    int const nIndex =
        static_cast<int>(std::lower_bound(block.anPages.cbegin(), block.anPages.cend(), nPage) - block.anPages.cbegin());
    int const nStart = nIndex > 0 ? block.anEnds.at(nIndex - 1) : 0;
    return m_abOpen.mid(nStart, block.anEnds.at(nIndex) - nStart);
}
