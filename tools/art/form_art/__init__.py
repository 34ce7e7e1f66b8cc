"""One module per dialog whose pictures are its own: each defines ATLAS (the atlas name) and make(), a list
of (sprite name, Doc, pivot)."""
