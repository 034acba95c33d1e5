#pragma once
// The parameter rows of one operator. A row carries 256 values, so rows held
// inline (a fixed reserve per operator) would make every operator, and every
// copy of a stack, hundreds of kilobytes large however few rows it has. This
// list keeps exactly the rows it holds on the heap and copies them by value
// (never shared: a reference into one list is never seen through another).
// Its members are those of the Qt containers the callers use.
#include <QtGlobal>

#include <utility>
#include <vector>

template <typename T>
class CRowList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    T &operator[](qsizetype i)
    {
        Q_ASSERT(i >= 0 && i < size());
        return m_rows[size_t(i)];
    }
    const T &operator[](qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        return m_rows[size_t(i)];
    }

    void append(const T &row) { m_rows.push_back(row); }
    void append(T &&row) { m_rows.push_back(std::move(row)); }
    CRowList &operator<<(const T &row)
    {
        append(row);
        return *this;
    }
    CRowList &operator<<(T &&row)
    {
        append(std::move(row));
        return *this;
    }
    // New rows are default rows, as a grown Qt container's would be.
    void resize(qsizetype n) { m_rows.resize(size_t(n)); }
    void clear() { m_rows.clear(); }

    iterator begin() { return m_rows.begin(); }
    iterator end() { return m_rows.end(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }

private:
    std::vector<T> m_rows;
};
