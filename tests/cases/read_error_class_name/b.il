.class
