#pragma once
// Pages for an exposure's pictures, made while its file is still being
// decoded. A 24-megapixel photo's picture is 144 MB: allocated when the
// decoded bitmap arrives, its 36,000 fresh pages are faulted in by the
// conversion's copy, on the open's critical path (some 60 ms, more on a
// machine that hands its memory out lazily), and its preview's and the
// series' pictures cost the first open as much again. A RAW development
// takes most of a second in the decoding process while this process only
// waits: once the decoder's stated size is known, the blocks the exposure
// and its series will ask for are allocated here and their pages are made
// on threads of their own, so that the copy finds them ready.
//
// A block is a plain heap block of `new unsigned short[]`: the exposure or
// series that takes one owns it like any of its pictures (delete[]). Blocks
// are made only for a load whose pictures become exposures (a CHold, kept
// by that load's CImageLoader), once per hold, and freed with the hold when
// nothing took them.
#include <cstddef>
#include <cstdint>

namespace PicturePages {

// The blocks made for one load; those nobody took are freed with it.
class CHold {
public:
    CHold();
    ~CHold();
    CHold(const CHold &) = delete;
    CHold &operator=(const CHold &) = delete;

    std::uint64_t Id() const { return m_uId; }

private:
    std::uint64_t m_uId;
};

// While it lives, Prepare on this thread makes its blocks for the hold with
// this id (0: for none). A hold that has gone meanwhile takes nothing.
class CHere {
public:
    explicit CHere(std::uint64_t hold);
    ~CHere();
    CHere(const CHere &) = delete;
    CHere &operator=(const CHere &) = delete;

private:
    std::uint64_t m_uPrevious;
};

// Whether this thread's load asked for pages (a CHere of a hold lives).
bool Asked();

// Makes the blocks of an exposure's pictures ready for the hold of this
// thread's CHere, where that hold has none yet: for its full-size picture
// of `values` values and its preview of `previewValues`, each with its
// pages made on a thread of its own, and for the series' working pictures
// the exposure is merged into (the same two sizes), whose preview's pages
// are made as well and whose full-size picture is only allocated (it stays
// given back until a merge at full size writes it). False where nothing was
// made (no hold, blocks made before, a picture too small to pay for it).
bool Prepare(std::size_t values, std::size_t previewValues);

// A block of exactly `values` values made by Prepare for any hold, the
// caller's from now on (its pages made as far as the thread got; the rest
// fault in on first use), in the order Prepare gave them (the exposure's
// pictures first); null where there is none of that size. Its values are
// unspecified, as those of `new unsigned short[values]`.
unsigned short *Take(std::size_t values);

// The values (three a pixel) of the preview an exposure makes of a w x h
// picture for a preview of `megapixels`: the size MP_UI_calcPreviewResolution
// gives, without its setting of the library's preview scale (which belongs
// to the document shown meanwhile).
std::size_t PreviewValues(std::uint32_t w, std::uint32_t h, float megapixels);

// Blocks made and not taken now.
std::size_t Waiting();

// Blocks smaller than this are not made ahead: their pages cost less than
// a thread.
constexpr std::size_t kSmallestValues = std::size_t(4) << 20;

} // namespace PicturePages
