// Compiled only to make the precompiled headers that the targets of one kind reuse.
