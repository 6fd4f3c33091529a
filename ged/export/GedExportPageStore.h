#pragma once

// The pages a web export's first pass made, kept compressed in memory so
// that the second pass writes them without making them again, as long as
// they fit in a budget. Pages are gathered into blocks of about a megabyte
// and each block is compressed on a worker thread while the next pages are
// made; when they are taken, the next few blocks are inflated side by side
// ahead of them.

#include <QByteArray>
#include <QSemaphore>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <deque>
#include <future>
#include <utility>

class CGedExportPageStore
{
public:
    explicit CGedExportPageStore(qint64 nBudget);
    ~CGedExportPageStore();

    // Keeps the text of the page with that number (numbers rising from 0);
    // false when the store is full and the page must be made again. Counts
    // the page's bytes in UTF-8 either way. The page may come in two parts,
    // a head and the rest, so that a large page need not be copied to put a
    // few lines before it.
    bool Keep(int nPage, QString const& strText) { return Keep(nPage, QString(), strText); }
    bool Keep(int nPage, QString const& strHead, QString const& strRest);
    // Waits until every kept page is compressed.
    void Finish();
    // The UTF-8 bytes of every page given to Keep (after Finish).
    qint64 Bytes() const { return m_nBytes.load(); }
    bool Has(int nPage) const { return nPage < m_anPageBlock.size() && m_anPageBlock.at(nPage) >= 0; }
    // The page's UTF-8 bytes; pages are taken in rising order, and each
    // block is freed once the pages after it are taken.
    QByteArray Take(int nPage);

private:
    Q_DISABLE_COPY(CGedExportPageStore)

    struct SBlock
    {
        QByteArray abCompressed;
        QVector<int> anPages;   // page numbers, rising
        QVector<int> anEnds;    // where each page's bytes end
    };

    void Submit();

    qint64 m_nBudget;
    QVector<int> m_anPageBlock;  // block of each page, -1 when not kept
    // A deque: a worker fills its block while later blocks are added.
    std::deque<SBlock> m_blocks;
    QVector<QString> m_asPending;  // heads and rests of the pages, in turn
    QVector<int> m_anPending;
    int m_nPendingChars = 0;
    std::atomic<qint64> m_nBytes{0};
    std::atomic<qint64> m_nStored{0};
    QSemaphore m_semBlocks{2};
    int m_nOpenBlock = -1;
    QByteArray m_abOpen;
    // The blocks after the open one being inflated, in rising order.
    std::deque<std::pair<int, std::future<QByteArray>>> m_inflating;
    // Last, so that its threads are done before the blocks go.
    QThreadPool m_pool;
};
