#pragma once
// Bitmaps whose pixels are the decoding process's answer itself: the memory
// file the decoder wrote them into, mapped here (privately: a write to the
// pixels stays in this process), with a FreeImage bitmap over the mapping
// instead of a copy. FreeImage cannot free such pixels; the mapping lives
// until the bitmap is unloaded through Unload, which every owner of a
// decoded bitmap uses in place of FreeImage_Unload (it unloads any other
// bitmap as FreeImage_Unload does). The mapping and the memory file's pages
// are given back by a thread of their own just after Unload (a photo's
// 18,000 pages take milliseconds to unmap and longer to free), so that the
// thread that unloads does not wait for them.
#include <cstddef>

struct FIBITMAP;

namespace SharedPixels {

// Takes over the mapping [address, address + length) that holds the
// bitmap's pixels, and the descriptor `file` of its memory file (-1 for
// none): the mapping is unmapped once the bitmap is unloaded, and the file
// closed after it.
void Adopt(FIBITMAP *bitmap, void *address, std::size_t length, int file = -1);

// Closes the descriptor `file` of a memory file (-1: nothing) on the thread
// that gives the pages of unloaded bitmaps back, so that the caller does not
// wait for its pages to be freed.
void CloseLater(int file);

// Unloads the bitmap (null: nothing) and gives its mapping back.
void Unload(FIBITMAP *bitmap);

// Whether the bitmap's pixels lie in a mapping taken over by Adopt.
bool Mapped(const FIBITMAP *bitmap);

// How many such mappings are held now.
std::size_t Count();

} // namespace SharedPixels
