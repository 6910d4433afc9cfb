touch
