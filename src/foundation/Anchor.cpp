// The game library's first translation unit; remove it with the arrival of any other.
