#pragma once

namespace tov::forms {

// A character cell, 0-based as the toolkit stores positions.
struct Point {
    int row = 0;
    int column = 0;

    friend bool operator==(Point, Point) = default;
};

// A block of character cells, 0-based.
struct Rect {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;

    int bottom() const { return top + height; }   // first row below
    int right() const { return left + width; }    // first column to the right
    bool contains(Point p) const {
        return p.row >= top && p.row < bottom() && p.column >= left && p.column < right();
    }
    Rect movedBy(Point origin) const {
        return {top + origin.row, left + origin.column, height, width};
    }
    Point topLeft() const { return {top, left}; }
};

}  // namespace tov::forms
