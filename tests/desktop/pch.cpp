// The precompiled header of the widget tests is made with this empty source.
